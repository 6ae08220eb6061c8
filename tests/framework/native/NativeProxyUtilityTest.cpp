/*
 * Covers the creation, lookup and removal of native proxies and the delivery of messages to them.
 * A proxy is a component on a game object of its own, identified by component type and name
 * together. A message sent from another thread stays pending until a frame runs and then reaches
 * the proxy on the main thread, which is why the tests call RunFrames before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/components/ComponentWatcher.h"
#include "framework/native/NativeMessageReceiver.h"
#include "framework/native/NativeProxyUtility.h"
#include "framework/threading/EngineHostService.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/native/JavaBridge.h"
#include "tests/framework/support/SceneFixture.h"

namespace framework {
namespace {

// Keeps each message as method:text and checks that it arrives on the thread which the fixture
// registered as the main one.
class MessageProxy : public engine::Behaviour, public NativeMessageReceiver {
public:
    void OnNativeMessage(std::string_view method, std::string_view text) override {
        EXPECT_TRUE(ThreadUtility::IsMainThread());
        received.push_back(std::string(method) + ":" + std::string(text));
    }
    std::vector<std::string> received;
};

// A second component type without behaviour, needed to show that a name alone does not identify a
// proxy.
class OtherProxy : public engine::Behaviour {};

class NativeProxyUtilityTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // SetUp runs on the test's own thread, so this makes it the thread that the proxy's check
        // accepts.
        ThreadUtility::SetMainThreadId();
        host.Initialize();
    }
    void TearDown() override {
        // The host is stopped before the scene fixture goes away, the reverse of SetUp.
        host.Deinitialize();
        SceneFixture::TearDown();
    }

    EngineHostService host;
};

TEST_F(NativeProxyUtilityTest, OneObjectPerTypeAndName) {
    int created = 0;
    std::vector<engine::Component*> handed;
    // Runs during creation, before the object is activated, so components can be prepared first.
    // The list is copied, which allows it to be inspected after the call.
    auto onCreated = [&](const std::vector<engine::Component*>& components) {
        ++created;
        handed = components;
        EXPECT_FALSE(components.front()->gameObject().activeSelf()) << "inactive until handed";
    };
    auto* first = NativeProxyUtility::GetOrAddNativeProxy<MessageProxy, ComponentWatcher>(
        "Messaging", onCreated);
    // The second request must return the existing proxy without running the callback, even though
    // it names no additional component.
    auto* again = NativeProxyUtility::GetOrAddNativeProxy<MessageProxy>("Messaging", onCreated);
    EXPECT_EQ(first, again);
    EXPECT_EQ(created, 1);
    ASSERT_EQ(handed.size(), 3u) << "transform, the proxy and the additional component";
    EXPECT_EQ(handed[1], first);
    EXPECT_NE(dynamic_cast<ComponentWatcher*>(handed[2]), nullptr);

    engine::GameObject& object = first->gameObject();
    EXPECT_EQ(object.name(), "Messaging");
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.parent(), &NativeProxyUtility::NativeProxyParent());
    EXPECT_EQ(NativeProxyUtility::NativeProxyParent().name(), "NativeProxyParent");

    // The same name with another component type gets its own object, and the first proxy must
    // still be found afterwards.
    auto* other = NativeProxyUtility::GetOrAddNativeProxy<OtherProxy>("Messaging");
    EXPECT_NE(&other->gameObject(), &object);
    EXPECT_EQ(NativeProxyUtility::GetNativeProxy<MessageProxy>("Messaging"), first);
    EXPECT_EQ(NativeProxyUtility::GetNativeProxy<MessageProxy>("Unknown"), nullptr);
}

TEST_F(NativeProxyUtilityTest, RemovingDestroysAndAllowsAFreshProxy) {
    int created = 0;
    auto count = [&](const std::vector<engine::Component*>&) { ++created; };
    auto* proxy =
        NativeProxyUtility::GetOrAddNativeProxy<MessageProxy, ComponentWatcher>("Push", count);
    bool destroyed = false;
    // Lets the test tell real destruction apart from merely being dropped from the lookup.
    proxy->GetComponent<ComponentWatcher>()->Destroyed.Subscribe([&] { destroyed = true; });

    // Another type under the same name must not remove this proxy, and a second removal finds
    // nothing and returns false.
    EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<OtherProxy>("Push"));
    EXPECT_TRUE(NativeProxyUtility::RemoveNativeProxy<MessageProxy>("Push"));
    EXPECT_FALSE(NativeProxyUtility::RemoveNativeProxy<MessageProxy>("Push"));
    RunFrames(1);
    EXPECT_TRUE(destroyed);

    // The callback count shows that a new proxy was built. Comparing addresses would prove
    // nothing, since freed memory can be reused.
    auto* fresh = NativeProxyUtility::GetOrAddNativeProxy<MessageProxy>("Push", count);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(created, 2);
}

TEST_F(NativeProxyUtilityTest, ProxiesOutliveSceneLoadsAndTakeMessagesOnTheMainThread) {
    auto* proxy = NativeProxyUtility::GetOrAddNativeProxy<MessageProxy>("Receiver");
    ASSERT_TRUE(LoadScene(EmptyScene));
    ASSERT_EQ(NativeProxyUtility::GetNativeProxy<MessageProxy>("Receiver"), proxy);

    // The thread is joined at once, so both sends have returned before the checks. No proxy is
    // called Nobody, and that message must not turn up at Receiver.
    std::thread([] {
        EXPECT_TRUE(native::JavaBridge::SendMessage("Receiver", "OnToken", "abc"));
        native::JavaBridge::SendMessage("Nobody", "OnToken", "lost");
    }).join();
    EXPECT_TRUE(proxy->received.empty());
    RunFrames(1);
    EXPECT_EQ(proxy->received, std::vector<std::string>{"OnToken:abc"});
}

}  // namespace
}  // namespace framework
