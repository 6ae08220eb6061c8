/*
 * Sends requests to the loopback server and checks results, headers, bodies, and the order and
 * thread of the events. The fixture's helper subscribes to a request, sends it and runs frames
 * until the final callback has come, because by default events are handed to the main thread. One
 * test turns that hand-over off and waits on atomics instead. The two payload tests at the end
 * only build text and requests and send nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/web/JsonHttpContent.h"
#include "framework/web/JsonPayload.h"
#include "framework/web/UrlEncodedPayload.h"
#include "framework/web/WebRequest.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/framework/web/WebTestServer.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

class WebRequestTest : public web_test::WebFixture {
protected:
    // Sends and runs frames until the callback ran; records the events in order.
    std::vector<std::string> SendAndWait(const std::shared_ptr<WebRequest>& request) {
        std::vector<std::string> events;
        // Makes one handler per event. The name is copied into the handler, while the list is
        // shared by reference so that all events land in one sequence.
        auto record = [&events](const char* name) {
            return [&events, name] {
                EXPECT_TRUE(ThreadUtility::IsMainThread()) << name;
                events.push_back(name);
            };
        };
        request->Succeeded.Subscribe(record("succeeded"));
        request->Failed.Subscribe(record("failed"));
        request->Executed.Subscribe(record("executed"));
        bool done = false;
        request->Send([&](const WebRequest&) {
            EXPECT_TRUE(ThreadUtility::IsMainThread());
            events.push_back("callback");
            // The callback comes after the other events, so waiting for it alone is enough to have
            // the whole sequence. It writes to locals, which is why this method must not return
            // earlier.
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return events;
    }
};

TEST_F(WebRequestTest, OnlyTwoHundredsSucceed) {
    struct Case {
        const char* path;
        int status;
        bool succeeded;
        const char* text;
    };
    // The redirect is followed, and its row therefore expects the status of the final answer. Its
    // text is the large file and is left unchecked by the null.
    const Case cases[] = {
        {"/hello", 200, true, "hello"},
        {"/moved", 200, true, nullptr},
        {"/missing", 404, false, "no such thing"},
        {"/broken", 500, false, ""},
        {"/unavailable", 503, false, ""},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Create(Url(c.path));
        auto events = SendAndWait(request);
        std::vector<std::string> expected{c.succeeded ? "succeeded" : "failed", "executed",
                                          "callback"};
        EXPECT_EQ(events, expected) << c.path;
        EXPECT_EQ(request->Response.status, c.status) << c.path;
        if (c.text != nullptr) {
            EXPECT_EQ(request->Response.text, c.text) << c.path;
        }
    }
}

TEST_F(WebRequestTest, HeadersQueryAndJsonBody) {
    // The space becomes "%20" and the ampersand "%26"; left bare, the ampersand would end the
    // value after "a b". The echoed text shows that the server reads the original value back.
    auto get = WebRequest::Create(Url("/echo-auth"), {{"q", "a b&c"}});
    get->Authorization = "Bearer secret-token";
    EXPECT_EQ(get->FullUrl(), Url("/echo-auth") + "?q=a%20b%26c");
    SendAndWait(get);
    EXPECT_EQ(get->Response.text, "Bearer secret-token|a b&c");

    auto hello = WebRequest::Create(Url("/hello"));
    SendAndWait(hello);
    EXPECT_EQ(hello->GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(hello->GetResponseHeader("X-Answer"), "42");
    EXPECT_FALSE(hello->GetResponseHeader("X-Missing").has_value());

    // Passing a content object instead of query values makes the request a POST, and the content
    // also supplies the type that the server echoes.
    auto post = WebRequest::Create(Url("/echo"), std::make_shared<JsonHttpContent>("{\"a\":1}"));
    EXPECT_EQ(post->Method, "POST");
    SendAndWait(post);
    EXPECT_EQ(post->Response.text, "application/json|{\"a\":1}");

    // The type has to be registered before a point can be turned into JSON.
    testing_types::EnsureRegistered();
    auto record =
        WebRequest::Create(Url("/echo"), JsonHttpContent::From(testing_types::Point{3, 0.5}));
    SendAndWait(record);
    EXPECT_EQ(record->Response.text, "application/json|{\"x\":3,\"y\":0.5}");
}

TEST_F(WebRequestTest, TimeoutAbortAndSecretsStayOutOfTheLog) {
    // The capture starts before the first request so that the lines logged by both failures are
    // searched at the end.
    support::ConsoleCapture console;
    auto slow = WebRequest::Create(Url("/slow"));
    slow->Timeout = 300;
    slow->Authorization = "Bearer secret-token";
    EXPECT_EQ(SendAndWait(slow).front(), "failed");
    EXPECT_TRUE(slow->Response.timedOut);
    // No answer arrived before the timeout, so the status stays at 0 and only the flag tells what
    // happened.
    EXPECT_EQ(slow->Response.status, 0);

    auto aborted = WebRequest::Create(Url("/slow"));
    aborted->Authorization = "Bearer secret-token";
    bool done = false;
    aborted->Send([&](const WebRequest&) { done = true; });
    // An abort still leads to the callback, so a caller waiting for it is not left hanging.
    aborted->Abort();
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(aborted->Response.cancelled);
    EXPECT_FALSE(aborted->Response.Succeeded());

    for (const std::string& line : console.texts()) {
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    }
}

TEST_F(WebRequestTest, WithoutMainThreadDispatchEventsRunOnTheTransferThread) {
    auto request = WebRequest::Create(Url("/hello"));
    request->DispatchEventsInMainThread = false;
    // Starts as true, so the final check passes only if the callback really ran on another thread.
    // Both flags are atomic because that thread writes them while this one polls.
    std::atomic<bool> onMain{true};
    std::atomic<bool> done{false};
    request->Send([&](const WebRequest& sent) {
        onMain = ThreadUtility::IsMainThread();
        EXPECT_EQ(sent.Response.text, "hello");
        // Set last: once it is true the test may go on and leave, and the other flag must have its
        // value by then.
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done.load(); }));
    EXPECT_FALSE(onMain);
}

TEST(UrlEncodedPayloadTest, EncodesEverythingButUnreservedCharactersInTheCallersOrder) {
    // "é" is two bytes in UTF-8 and each is escaped, giving "%C3%A9", while "~-._" pass unchanged.
    // The repeated key is kept in its place, neither merged nor sorted.
    UrlEncodedPayload payload({{"b key", "x/y"}, {"a", "~-._é"}, {"b key", "again"}});
    EXPECT_EQ(payload.Text(), "?b%20key=x%2Fy&a=~-._%C3%A9&b%20key=again");
    // Without pairs there is no question mark either, so the text can be appended to an address as
    // it is.
    EXPECT_EQ(UrlEncodedPayload({}).Text(), "");
}

TEST(JsonPayloadTest, CarriesTheObjectsCompactJsonAsThePostBody) {
    testing_types::EnsureRegistered();
    testing_types::Point point;
    point.x = 3;
    point.y = 0.5;
    auto payload = JsonPayload::CreatePostFromObject(point);
    EXPECT_EQ(payload->Payload(), R"({"x":3,"y":0.5})");
    EXPECT_EQ(payload->BinaryData(),
              std::vector<std::uint8_t>(payload->Payload().begin(), payload->Payload().end()));
    auto request = WebRequest::Create("http://127.0.0.1/api", payload);
    EXPECT_EQ(request->Method, "POST");
    EXPECT_EQ(request->ContentType, "application/json");
    EXPECT_EQ(request->FullUrl(), "http://127.0.0.1/api") << "the body is not in the address";
    // The text has seven characters, but "é" takes two bytes, which makes eight.
    EXPECT_EQ(JsonPayload("{\"é\":1}").BinaryData().size(), 8u) << "UTF-8 bytes";
}

}  // namespace
}  // namespace framework
