#include <gtest/gtest.h>

#include "framework/config/ConfigTools.h"
#include "framework/input/InputService.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

class MarkerEventSystem : public engine::Behaviour {};

class InputServiceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        ConfigTools::ResetConfigCache();
    }
    void TearDown() override {
        InputService::SetEventSystemInstaller({});
        ConfigTools::ResetConfigCache();
        EngineFixture::TearDown();
    }
};

TEST_F(InputServiceTest, MakesAPersistentEventSystemUntilDeinitialized) {
    InputService::SetEventSystemInstaller(
        [](engine::GameObject& object) { return object.AddComponent<MarkerEventSystem>(); });
    InputService input;
    input.Initialize();
    ASSERT_NE(input.EventSystem(), nullptr);
    engine::GameObject* object = input.EventSystemObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "Event System");
    EXPECT_EQ(&input.EventSystem()->gameObject(), object);
    ASSERT_TRUE(LoadScene("Main"));
    EXPECT_NE(input.EventSystem(), nullptr) << "kept across scene loads";

    input.Deinitialize();
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Event System"), nullptr);
    EXPECT_EQ(input.EventSystem(), nullptr);
}

TEST_F(InputServiceTest, TheNodeCanTurnTheEventSystemOff) {
    ASSERT_TRUE(ConfigTools::ApplyPatch(R"({"inputConfig":{"createEventSystem":false}})", false));
    InputService input;
    input.Initialize();
    EXPECT_TRUE(input.IsInitialized());
    EXPECT_EQ(input.EventSystem(), nullptr);
    EXPECT_EQ(input.EventSystemObject(), nullptr);
    input.Deinitialize();
}

}  // namespace
}  // namespace framework
