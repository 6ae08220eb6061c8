/*
 * Answers the requests of the tests with canned responses and keeps a log of them. The constructor
 * registers the routes and then starts the server; handlers note the request through Record before
 * they answer, so a test that has seen an answer also finds its request in the log. Handlers run
 * on the server's threads while the test reads the counters, so these are guarded by one mutex.
 * The gate lets a test decide when held answers go out.
 */
#include "tests/crosspromo/support/PromoServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace crosspromo_test {

using namespace std::chrono_literals;

namespace {

std::string TypeOf(const httplib::Request& request) {
    return request.has_param("type") ? request.get_param_value("type") : "video/mp4";
}

std::string Target(const httplib::Request& request) {
    std::string target = request.path;
    if (!request.params.empty()) {
        target += "?";
        bool first = true;
        for (const auto& [name, value] : request.params) {
            target += (first ? "" : "&") + name + "=" + value;
            first = false;
        }
    }
    return target;
}

}  // namespace

PromoServer::PromoServer() {
    httplib::Server& s = server_.server();
    // The framework's client outlives each test's server: connections kept alive would hold
    // the server's stop until they time out.
    s.set_keep_alive_max_count(1);
    s.Get(R"(/creative/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        // Hits are counted by the path without its query: "/creative/b?type=image/png" counts for
        // "/creative/b".
        Record(req.path, Target(req));
        res.set_content(CreativeBody(req.matches[1]), TypeOf(req));
    });
    s.Get(R"(/held/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path, Target(req));
        {
            // The lock covers the counter alone and is released before the wait at the gate. Held
            // across the wait, it would block Record and Waiting, and with them the test that is
            // to open the gate.
            std::lock_guard lock(mutex_);
            // With two requests held at once the peak becomes 2, and it stays 2 after both have
            // left.
            mostWaiting_ = std::max(mostWaiting_, ++waiting_);
        }
        gate.Wait(5s);
        {
            std::lock_guard lock(mutex_);
            --waiting_;
        }
        res.set_content(CreativeBody(req.matches[1]), TypeOf(req));
    });
    s.Get(R"(/missing/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path, Target(req));
        res.status = 404;
        res.set_content("no such creative", "text/plain");
    });
    auto redirect = [this](int status) {
        // The status is captured by value because the handler runs long after the outer call has
        // returned.
        return [this, status](const httplib::Request& req, httplib::Response& res) {
            Record(req.path, Target(req));
            res.status = status;
            // The parameter arrives decoded, so the header carries the plain address that was
            // given to Encode.
            res.set_header("Location", req.get_param_value("to"));
        };
    };
    s.Get("/found", redirect(302));
    s.Get("/moved", redirect(301));
    s.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path, Target(req));
        res.status = std::stoi(req.matches[1]);
        res.set_content("status", "text/plain");
    });
    s.Get("/hang", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req.path, Target(req));
        gate.Wait(5s);
        res.set_content("late", "text/plain");
    });
    // Comes after the routes, so that no request can arrive before its handler is registered.
    server_.Start();
}

PromoServer::~PromoServer() {
    // This body runs before the members are destroyed. The server is declared last and so goes
    // first, while the mutex and the logs that its handlers use still exist; the open gate lets
    // those handlers finish.
    gate.Open();
}

std::string PromoServer::Encode(const std::string& text) {
    std::string encoded;
    // Going through unsigned char keeps bytes above 127 valid for isalnum and limits the output to
    // two hex digits. ':' becomes "%3A", and the buffer of 4 holds the percent sign, two digits
    // and the terminator.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded.push_back(static_cast<char>(c));
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            encoded += buffer;
        }
    }
    return encoded;
}

std::string PromoServer::CreativeBody(const std::string& name) {
    return "creative of " + name;
}

void PromoServer::Record(const std::string& path, const std::string& target) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
    requests_.push_back(target);
}

int PromoServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Looks up without inserting, so asking for a path that was never requested gives 0 and leaves
    // the map alone.
    auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

std::vector<std::string> PromoServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int PromoServer::Waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

int PromoServer::MostWaiting() const {
    std::lock_guard lock(mutex_);
    return mostWaiting_;
}

}  // namespace crosspromo_test
