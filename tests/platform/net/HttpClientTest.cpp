/*
 * Runs net::HttpClient against a real HTTP server on the loopback interface and checks what it
 * reports for answers, redirects, timeouts, cancelled requests and downloads. The client answers
 * through callbacks, so the fixture's Send and Download wait on a promise and let tests read as
 * plain sequences. The slow handlers block on a gate shared with the fixture, which TearDown
 * opens. Downloads go to a temporary folder of the test's own, whose contents show whether stray
 * files were left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string>

#include "platform/net/HttpClient.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace std::chrono_literals;

using testing_support::Gate;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::MakeTempFolder("airtime-http");
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
            res.set_header("X-Answer", "42");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/moved",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // Holds the answer back until TearDown opens the gate or five seconds pass, so a short
        // client timeout runs out first.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait(5s);
            res.set_content("late", "text/plain");
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 // The offset is the number of bytes sent so far. The
                                                 // first call sends five bytes, so the download has
                                                 // truly begun; the next, at offset 5, blocks and the
                                                 // data stops midway.
                                                 if (offset == 0) {
                                                     sink.write("start", 5);
                                                     return true;
                                                 }
                                                 gate.Wait(5s);
                                                 sink.done();
                                                 return true;
                                             });
        });
        s.Get("/file.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'x'), "application/octet-stream");
        });
        server.Start();
    }
    void TearDown() override {
        // Handlers still waiting are let go first, so that they don't hold up the server's
        // shutdown when the members are destroyed.
        gate.Open();
        std::filesystem::remove_all(folder);
    }

    net::HttpResponse Send(net::HttpRequest request) {
        std::promise<net::HttpResponse> done;
        client.Send(std::move(request), [&](net::HttpResponse r) { done.set_value(std::move(r)); });
        // The future may be taken after the request is sent, since the promise keeps a value that
        // was set earlier. An answer slower than ten seconds fails the test, but get() still waits
        // for it, so the promise the callback refers to stays alive.
        auto future = done.get_future();
        EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
        return future.get();
    }

    net::DownloadResult Download(net::DownloadRequest request) {
        std::promise<net::DownloadResult> done;
        client.Download(std::move(request),
                        [&](net::DownloadResult r) { done.set_value(std::move(r)); });
        auto future = done.get_future();
        EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
        return future.get();
    }

    // Looks for leftovers under other names as well, such as a partial file. An empty name asks
    // for an empty folder: no entry has an empty file name, so the first one found gives false.
    bool FolderHoldsOnly(const std::string& name) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename() != name)
                return false;
            ++count;
        }
        return name.empty() ? count == 0 : count == 1;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // client goes before the server, and the server before the gate its handlers wait on.
    Gate gate;
    testing_support::LoopbackHttpServer server;
    net::HttpClient client;
    std::filesystem::path folder;
};

// A path and the answer expected for it. The status is that of the final answer, so the
// redirecting path expects 200.
struct StatusCase {
    const char* path;
    int status;
    bool succeeded;
    const char* body;
};

TEST_F(HttpClientTest, AnswersCarryTheirStatusAndOnly2xxSucceeds) {
    for (const StatusCase& c :
         {StatusCase{"/hello", 200, true, "hello"},
          StatusCase{"/missing", 404, false, "no such thing"},
          StatusCase{"/broken", 500, false, ""}, StatusCase{"/moved", 200, true, "hello"}}) {
        SCOPED_TRACE(c.path);
        net::HttpRequest request;
        request.url = server.Url(c.path);
        auto response = Send(request);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.succeeded(), c.succeeded);
        EXPECT_EQ(response.body, c.body);
        // A 404 or 500 is still an answer from the server: the status tells of it, and error stays
        // empty.
        EXPECT_TRUE(response.error.empty()) << response.error;
    }
}

TEST_F(HttpClientTest, HeadersAndRedirectControl) {
    net::HttpRequest request;
    request.url = server.Url("/hello");
    auto response = Send(request);
    // The server sends "X-Answer", so the lookup must ignore case. It returns a pointer, checked
    // for null before it is read.
    ASSERT_NE(response.Header("x-answer"), nullptr);
    EXPECT_EQ(*response.Header("x-answer"), "42");

    request.url = server.Url("/moved");
    // With redirects off, the 302 itself is the answer, and it doesn't count as success because it
    // lies outside 2xx.
    request.followRedirects = false;
    response = Send(request);
    EXPECT_EQ(response.status, 302);
    EXPECT_FALSE(response.succeeded());
}

TEST_F(HttpClientTest, PostsJsonBodies) {
    net::HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/echo");
    // The echo handler joins the content type and the body with "|", so one comparison covers
    // both.
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"status":"ok"})";
    auto response = Send(request);
    EXPECT_EQ(response.body, R"(application/json|{"status":"ok"})");
}

TEST_F(HttpClientTest, TimeoutAndCancelEndSlowRequests) {
    net::HttpRequest request;
    request.url = server.Url("/slow");
    request.timeoutSeconds = 0.2;
    auto started = std::chrono::steady_clock::now();
    auto response = Send(request);
    EXPECT_TRUE(response.timedOut);
    EXPECT_FALSE(response.succeeded());
    // The handler could hold on for five seconds, so ending within three shows that the 0.2 second
    // timeout ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    std::promise<net::HttpResponse> done;
    // Far longer than the handler's wait, so that this time a timeout can't be what ends the
    // request.
    request.timeoutSeconds = 30;
    auto id = client.Send(request, [&](net::HttpResponse r) { done.set_value(std::move(r)); });
    // A cancelled request still gets its callback, with cancelled set; without it the wait below
    // would run out.
    client.Cancel(id);
    auto cancelled = done.get_future();
    ASSERT_EQ(cancelled.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(cancelled.get().cancelled);
}

TEST_F(HttpClientTest, RefusesOtherSchemesAndUnreachableHosts) {
    net::HttpRequest request;
    request.url = "file:///etc/passwd";
    auto response = Send(request);
    EXPECT_FALSE(response.succeeded());
    EXPECT_FALSE(response.error.empty());

    request.url = "http://127.0.0.1:1/closed";
    response = Send(request);
    // Status 0 means that no HTTP answer came at all; the reason is in error.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, DownloadLandsWhole) {
    net::DownloadRequest request;
    request.url = server.Url("/file.bin");
    request.destination = folder / "file.bin";
    std::uint64_t lastProgress = 0;
    // Progress gives the running total, not the size of the last piece, so its final value equals
    // the file's size.
    request.progress = [&](std::uint64_t received, std::uint64_t) { lastProgress = received; };
    auto result = Download(request);
    ASSERT_TRUE(result.succeeded()) << result.error;
    EXPECT_EQ(result.bytes, 200000u);
    EXPECT_EQ(lastProgress, 200000u);
    EXPECT_EQ(std::filesystem::file_size(folder / "file.bin"), 200000u);
    EXPECT_TRUE(FolderHoldsOnly("file.bin"));
}

TEST_F(HttpClientTest, FailedOrStalledDownloadsLeaveNothingBehind) {
    net::DownloadRequest request;
    request.destination = folder / "out.bin";

    request.url = server.Url("/missing");
    auto missing = Download(request);
    // The 404 comes with a body, "no such thing", which must not end up in the destination file.
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_TRUE(FolderHoldsOnly(""));

    request.url = server.Url("/stall");
    // This limit is on time without new data. The stalled path sends five bytes and then goes
    // quiet, and those five bytes must be gone afterwards too.
    request.idleTimeoutSeconds = 0.2;
    auto stalled = Download(request);
    EXPECT_TRUE(stalled.timedOut);
    EXPECT_FALSE(stalled.succeeded());
    EXPECT_TRUE(FolderHoldsOnly(""));

    // The unnamed stream is closed at the end of this statement, so the old text is on disk before
    // the download starts.
    std::ofstream(folder / "out.bin") << "previous";
    request.url = server.Url("/broken");
    auto broken = Download(request);
    EXPECT_FALSE(broken.succeeded());
    std::ifstream kept(folder / "out.bin");
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), "previous") << "a failed download never touches the old file";
}

}  // namespace
