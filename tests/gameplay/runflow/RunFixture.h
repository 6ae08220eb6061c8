#pragma once

#include <functional>

#include "app/TypeRegistration.h"
#include "gameplay/analytics/EventManager.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/languages/LanguagesPanel.h"
#include "tests/gameplay/runflow/FrameworkSession.h"
#include "tests/progression/debug/DebugProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiHarness.h"

namespace run_test {

// The real main scene with every game type, and the steps of a run as a player takes them.
class RunFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        ResetLaunch();
        FrameworkSession::Stop();
        EngineFixture::SetUp();
    }
    void TearDown() override {
        FrameworkSession::Stop();
        EngineFixture::TearDown();
    }

    // The game's process-wide state as a new launch finds it.
    static void ResetLaunch() {
        game::GameManager::appStart = true;
        game::GameManager::inGameplay = false;
        game::GameManager::liveOps = false;
        game::NewCarCounterManager::videoTryAvailable.clear();
        game::NewCarCounterManager::lastSelectedCar = -1;
        game::NewCarCounterManager::lastSelectedUnlockedCar = -1;
        debug_test::ResetDebugProcess();
        game::LanguagesPanel::ResetProcessState();
    }

    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    // Runs frames until the predicate holds or `gameSeconds` of game time have passed.
    bool RunUntilGame(const std::function<bool()>& predicate, double gameSeconds) {
        const double end = engine::Time::time() + gameSeconds;
        while (!predicate()) {
            if (engine::Time::time() > end) {
                return false;
            }
            RunFrames(1);
        }
        return true;
    }

    game::RearWheelDrive* Car() {
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        return cars != nullptr ? cars->CarScript() : nullptr;
    }

    // Loads "Main", waits for the play menu to settle and the car to load. A returning player: on
    // the very first launch the play menu keeps its controls folded away and the language list
    // is offered.
    void OpenMain() {
        game::GameManager::SetAttemptsCounter(1);
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
        if (withFramework) {
            FrameworkSession::StartAfterFirstScene(engine());
        }
        ASSERT_TRUE(LoadScene("Main"));
        RunFor(3);
        ASSERT_NE(Car(), nullptr);
    }

    // Taps start, holds until the take-off, lets go and waits for the run to end.
    void DriveOneRun(double limitSeconds = 60) {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
        ASSERT_TRUE(game::GameManager::inGameplay);
        const double start = engine::Time::time();
        ui.HoldPointer(true);
        ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, limitSeconds))
            << "no take-off; car at z " << Car()->transform().position().z;
        ui.HoldPointer(false);
        const double left = limitSeconds - (engine::Time::time() - start);
        ASSERT_TRUE(RunUntilGame([] { return !game::GameManager::inGameplay; }, left))
            << "the run did not end; car at " << Car()->transform().position().z << " speed "
            << Car()->rigid()->velocity().magnitude() << " braking " << Car()->braking;
    }

    support::UiHarness ui{[this](int n) { RunFrames(n); }};
    // Start the framework with the first scene, as the game does, so labels are translated.
    bool withFramework = false;
};

}  // namespace run_test
