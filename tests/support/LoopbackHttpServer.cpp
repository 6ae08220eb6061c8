#include "tests/support/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {
constexpr const char* kHost = "127.0.0.1";
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() = default;

LoopbackHttpServer::~LoopbackHttpServer() {
    server_.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LoopbackHttpServer::Start() {
    port_ = server_.bind_to_any_port(kHost);
    if (port_ <= 0) {
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    // The socket already listens, so requests made before the thread runs wait in its backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the accept loop runs is lost, and the loop would then wait for
    // ever; so the server counts as started only once the loop runs.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error("the loopback server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server library fills caches of its own (under its regular expressions) on its first
    // request without a lock, which races when a test's first requests arrive together. One
    // request first keeps that on one thread; the path is one no test serves.
    httplib::Client(kHost, port_).Get(std::string(WarmUpPath));
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testing_support
