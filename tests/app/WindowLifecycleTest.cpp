/*
 * Feeds window notices to the lifecycle object and checks which application callbacks, pause
 * events and sound changes come out, and in what order. Three logs record this: Callbacks sits on
 * a scene object, while pauseEvents and silenced are filled by lambdas. Repeated notices are sent
 * on purpose, since a state already reached must not be reported twice.
 */
#include "app/WindowLifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "progression/utils/ApplicationPauseHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

using Notice = input::SdlInput::Notice;
using ::testing::ElementsAre;

// Writes down the application callbacks it gets, in order.
class Callbacks final : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
    std::vector<std::string> log;
};

class WindowLifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("App");
        object->AddComponent<game::ApplicationPauseHelper>();
        callbacks = object->AddComponent<Callbacks>();
        pauses = game::ApplicationPauseHelper::ApplicationPausedEvent().Connect(
            [this](bool paused) { pauseEvents.push_back(paused); });
        // The pause state is static and may be left over from an earlier test. It is reset after
        // connecting, so the log is cleared to drop an event this may have raised.
        game::ApplicationPauseHelper::SetPauseState(false);
        pauseEvents.clear();
        RunFrames(1);
        lifecycle_.emplace(engine(), [this](bool quiet) { silenced.push_back(quiet); });
    }

    app::WindowLifecycle& lifecycle() { return *lifecycle_; }

    // Optional because it needs the engine, which is there only after the base SetUp; SetUp fills
    // it last.
    std::optional<app::WindowLifecycle> lifecycle_;
    Callbacks* callbacks = nullptr;
    std::vector<bool> pauseEvents;
    std::vector<bool> silenced;
    engine::Event<bool>::Connection pauses;
};

TEST_F(WindowLifecycleTest, FocusAndMinimisingPauseTheGameAsAPhoneWould) {
    lifecycle().Handle(Notice::FocusLost);
    EXPECT_TRUE(game::ApplicationPauseHelper::IsApplicationPaused());
    // Minimising an unfocused window is the same pause: the helper reports it once.
    lifecycle().Handle(Notice::Minimized);
    // The second notice changes nothing: the logs below still hold one pause and one silencing.
    lifecycle().Handle(Notice::Minimized);
    EXPECT_TRUE(lifecycle().minimized());
    lifecycle().Handle(Notice::Restored);
    lifecycle().Handle(Notice::FocusGained);
    EXPECT_FALSE(game::ApplicationPauseHelper::IsApplicationPaused());

    EXPECT_THAT(callbacks->log, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_THAT(pauseEvents, ElementsAre(true, false));
    EXPECT_THAT(silenced, ElementsAre(true, false)) << "the sound is quiet while minimised";
}

TEST_F(WindowLifecycleTest, ClosingPausesThenQuitsOnceAndKeepsProgress) {
    engine::Settings().SetInt("coinsSeen", 42);
    lifecycle().Handle(Notice::Quit);
    lifecycle().Handle(Notice::Quit);
    lifecycle().Close();
    // Once closed, the lifecycle passes nothing on: a "blur" from this notice would show up after
    // "quit" in the log.
    lifecycle().Handle(Notice::FocusLost);
    EXPECT_TRUE(lifecycle().closed());
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_THAT(callbacks->log, ElementsAre("pause", "quit"));
    EXPECT_TRUE(game::ApplicationPauseHelper::IsApplicationPaused());

    Restart();
    // The fallback is 0, so 42 can come only from what was stored before the restart.
    EXPECT_EQ(engine::Settings().GetInt("coinsSeen", 0), 42);
}

TEST_F(WindowLifecycleTest, ClosingAMinimisedWindowDoesNotPauseTwice) {
    lifecycle().Handle(Notice::Minimized);
    lifecycle().Handle(Notice::Quit);
    // Minimising has already paused the game, so quitting adds only "quit".
    EXPECT_THAT(callbacks->log, ElementsAre("pause", "quit"));
}

}  // namespace
