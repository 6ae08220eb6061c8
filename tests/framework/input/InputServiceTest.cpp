/*
 * Checks the life of the event system object that InputService creates, from Initialize through a
 * scene load to Deinitialize, and that configuration can suppress it. The fixture supplies a
 * running scene and clears cached configuration around a test, so a patch made in one test does
 * not reach the next.
 */
#include <gtest/gtest.h>

#include "framework/config/ConfigTools.h"
#include "framework/input/InputService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/StandaloneInputModule.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/framework/support/SceneFixture.h"

namespace framework {
namespace {

class InputServiceTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        testing_types::EnsureRegistered();
        ConfigTools::ResetConfigCache();
    }
    void TearDown() override {
        // Cleared before the scene fixture is torn down, the reverse of the order in SetUp.
        ConfigTools::ResetConfigCache();
        SceneFixture::TearDown();
    }
};

TEST_F(InputServiceTest, MakesAPersistentEventSystemUntilDeinitialized) {
    InputService input;
    input.Initialize();
    ASSERT_NE(input.EventSystem(), nullptr);
    engine::GameObject* object = input.EventSystemObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "Event System");
    EXPECT_EQ(&input.EventSystem()->gameObject(), object);
    EXPECT_NE(object->GetComponent<ui::StandaloneInputModule>(), nullptr);
    // A frame has to run before the event system is expected to be current and to have picked its
    // input module.
    RunFrames(1);
    EXPECT_EQ(ui::EventSystem::current(), input.EventSystem());
    EXPECT_EQ(input.EventSystem()->inputModule(),
              object->GetComponent<ui::StandaloneInputModule>());
    ASSERT_TRUE(LoadScene(EmptyScene));
    EXPECT_NE(input.EventSystem(), nullptr) << "kept across scene loads";

    input.Deinitialize();
    // The lookup waits for one frame, so the test does not demand that the object vanish inside
    // Deinitialize itself.
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Event System"), nullptr);
    EXPECT_EQ(input.EventSystem(), nullptr);
}

TEST_F(InputServiceTest, TheNodeCanTurnTheEventSystemOff) {
    // The patch goes in before the service exists, so Initialize already sees the setting.
    ASSERT_TRUE(ConfigTools::ApplyPatch(R"({"inputConfig":{"createEventSystem":false}})", false));
    InputService input;
    input.Initialize();
    // Having no event system is a valid state: the service still reports itself initialized and
    // can be deinitialized normally.
    EXPECT_TRUE(input.IsInitialized());
    EXPECT_EQ(input.EventSystem(), nullptr);
    EXPECT_EQ(input.EventSystemObject(), nullptr);
    input.Deinitialize();
}

}  // namespace
}  // namespace framework
