/*
 * Sets up the loopback server's answers for the web tests and takes everything down again. The
 * routes cover plain answers, error codes, a redirect, echoes and three kinds of trouble: a late
 * answer, a stalled body and a dropped connection. The late and stalled handlers wait on a gate
 * shared with the fixture, which the teardown opens so that they do not hold up the end of a test.
 */
#include "tests/framework/web/WebTestServer.h"

namespace framework::web_test {

using namespace std::chrono_literals;

void WebFixture::SetUp() {
    EngineFixture::SetUp();
    // Marks the test's thread as the main one, which the thread checks in the event handlers
    // depend on.
    ThreadUtility::SetMainThreadId();
    host.Initialize();
    auto& s = server.server();
    // The framework's client outlives each test's server: connections kept alive would hold
    // the server's stop until they time out.
    s.set_keep_alive_max_count(1);
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
        res.set_header("X-Answer", "42");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    s.Get("/unavailable",
          [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    s.Get("/moved",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/file.bin"); });
    s.Get("/echo-auth", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Authorization") + "|" + req.get_param_value("q"),
                        "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        gate.Wait(5s);
        res.set_content("late", "text/plain");
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        // The header promises the full size, but only 5 bytes follow. The next call comes with
        // offset 5 and blocks until the gate opens or five seconds pass; returning false then
        // breaks off the body.
        res.set_content_provider(kFileSize, "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) {
                                         sink.write("start", 5);
                                         return true;
                                     }
                                     gate.Wait(5s);
                                     return false;
                                 });
    });
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kFileSize, "application/octet-stream",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) {
                                         sink.write("partial", 7);
                                         return true;
                                     }
                                     // Ends the connection at once after 7 of the 200000 promised
                                     // bytes, so the client sees a broken transfer rather than a
                                     // short file.
                                     return false;
                                 });
    });
    s.Get("/file.bin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kFileSize, 'x'), "application/octet-stream");
    });
    s.Get(R"(/files/(.*))", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("inside", "application/octet-stream");
    });
    // Started last, when all routes are in place.
    server.Start();
}

void WebFixture::TearDown() {
    // Must come first: a handler still waiting would otherwise keep its server thread busy for up
    // to five seconds while the server stops.
    gate.Open();
    host.Deinitialize();
    EngineFixture::TearDown();
}

}  // namespace framework::web_test
