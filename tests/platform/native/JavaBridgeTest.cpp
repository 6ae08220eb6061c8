#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/native/JavaBridge.h"

namespace native {
namespace {

// The bridge's state is static and would leak between tests, so it is reset both before and after
// each one.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaBridge::Reset();
        JavaBridge::DefineClass("com.example.Counter")
            .OnConstruct([](JavaObject& self, const JavaArguments& args) {
                // The type is spelled out as std::int64_t because ValueOr returns its fallback
                // when the stored type differs from the one asked for.
                self.Set("count", args.empty() ? JavaValue{std::int64_t{0}} : args[0]);
            })
            .OnCall("increment",
                    [](JavaObject& self, const JavaArguments&) {
                        auto next = ValueOr<std::int64_t>(self.Get("count"), 0) + 1;
                        self.Set("count", next);
                        return JavaValue{next};
                    })
            .OnCall("register",
                    [](JavaObject& self, const JavaArguments& args) {
                        self.Set("listener", args.at(0));
                        return JavaValue{};
                    })
            .OnStaticCall("version", [](const JavaArguments&) { return JavaValue{"1.2"}; })
            .OnStaticField("current", [] { return JavaValue{std::int64_t{3}}; });
    }
    void TearDown() override { JavaBridge::Reset(); }
};

TEST_F(JavaBridgeTest, ObjectsStaticCallsAndTheRecord) {
    auto counter = JavaBridge::New("com.example.Counter", {std::int64_t{41}});
    EXPECT_EQ(counter->ClassName(), "com.example.Counter");
    EXPECT_EQ(counter->Call<std::int64_t>("increment", {}, 0), 42);
    EXPECT_EQ(JavaBridge::CallStatic<std::string>("com.example.Counter", "version", {}, ""), "1.2");

    auto calls = JavaBridge::Calls();
    // Construction is recorded too, under the name <init>, so one object and two calls make three
    // entries, in call order.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "<init>");
    EXPECT_EQ(ValueOr<std::int64_t>(calls[0].arguments.at(0), 0), 41);
    EXPECT_EQ(calls[1].method, "increment");
    EXPECT_FALSE(calls[1].isStatic);
    EXPECT_TRUE(calls[2].isStatic);
    EXPECT_EQ(JavaBridge::CallsTo("com.example.Counter", "increment").size(), 1u);
    JavaBridge::ClearCalls();
    EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(JavaBridgeTest, StaticFieldsAreReadAtEachAccessAndRecorded) {
    EXPECT_EQ(ValueOr<std::int64_t>(JavaBridge::GetStatic("com.example.Counter", "current"), 0),
              3);
    // A field read is logged under the field's name, like a static call.
    auto reads = JavaBridge::CallsTo("com.example.Counter", "current");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_TRUE(reads[0].isStatic);
    EXPECT_THROW(JavaBridge::GetStatic("com.example.Counter", "missing"), JavaException);
    EXPECT_THROW(JavaBridge::GetStatic("com.example.Missing", "current"), JavaException);
}

TEST_F(JavaBridgeTest, UnknownClassesAndMethodsThrow) {
    EXPECT_THROW(JavaBridge::New("com.example.Missing"), JavaException);
    EXPECT_THROW(JavaBridge::CallStatic("com.example.Missing", "x"), JavaException);
    EXPECT_THROW(JavaBridge::CallStatic("com.example.Counter", "missing"), JavaException);
    auto counter = JavaBridge::New("com.example.Counter");
    EXPECT_THROW(counter->Call("missing"), JavaException);
    // The method still runs and returns an integer. As that is not the requested string, the
    // caller gets its default; only unknown names throw.
    EXPECT_EQ(counter->Call<std::string>("increment", {}, "wrong type"), "wrong type");
}

TEST_F(JavaBridgeTest, JavaCallsProxiesBackFromItsOwnThread) {
    auto listener = std::make_shared<JavaProxy>("com.example.Listener");
    std::atomic<int> received{0};
    std::thread::id caller;
    // The handler captures locals by reference, so it must not be invoked after this test returns.
    listener->On("onValue", [&](const JavaArguments& args) {
        caller = std::this_thread::get_id();
        received = static_cast<int>(ValueOr<std::int64_t>(args.at(0), -1));
        return JavaValue{true};
    });
    auto counter = JavaBridge::New("com.example.Counter");
    counter->Call("register", {listener});

    std::thread javaThread([counter] {
        auto proxy = ValueOr<std::shared_ptr<JavaProxy>>(counter->Get("listener"), nullptr);
        // A failed ASSERT here leaves only the lambda, so the thread is still joined below.
        ASSERT_NE(proxy, nullptr);
        EXPECT_TRUE(ValueOr<bool>(proxy->Invoke("onValue", {std::int64_t{7}}), false));
        // A proxy method without a handler yields an empty value instead of throwing.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(proxy->Invoke("onOther", {})));
    });
    // Taken before the join, because a joined std::thread no longer reports its id.
    std::thread::id javaId = javaThread.get_id();
    // The join also makes it valid to read caller, a plain variable written on the other thread.
    javaThread.join();
    EXPECT_EQ(received, 7);
    EXPECT_EQ(caller, javaId);
}

TEST_F(JavaBridgeTest, MessagesGoToTheInstalledReceiver) {
    // An empty function removes the receiver, and SendMessage then reports false.
    JavaBridge::SetMessageReceiver({});
    EXPECT_FALSE(JavaBridge::SendMessage("Proxy", "OnThing", "x"));
    std::string seen;
    JavaBridge::SetMessageReceiver(
        [&](std::string_view object, std::string_view method, std::string_view text) {
            // The views are copied into a string, as the text behind them need not outlive the
            // call.
            seen = std::string(object) + "." + std::string(method) + "(" + std::string(text) + ")";
        });
    EXPECT_TRUE(JavaBridge::SendMessage("Proxy", "OnThing", "x"));
    EXPECT_EQ(seen, "Proxy.OnThing(x)");
    // The receiver refers to the local seen, so it is removed before that goes out of scope;
    // TearDown would run too late.
    JavaBridge::SetMessageReceiver({});
}

}  // namespace
}  // namespace native
