#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/FrameworkBootstrap.h"
#include "framework/core/Core.h"
#include "framework/threading/ThreadUtility.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/ui/Text.h"
#include "progression/popups/QuestionPopup.h"
#include "tests/monetization/MonetizationProcess.h"
#include "tests/progression/EconomyFixture.h"

namespace monetization_test {

// The main scene with the framework started after it, as the game starts, and the stand-ins of
// the ad kit and the remote configuration scripted by each test before `OpenMain`.
class BindingFixture : public progression_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        framework::Core::Reset();
        readyConnection_ =
            game::LVPluginsBinding::InitializationEvent.Connect([this] { ++initializations; });
    }
    void TearDown() override {
        if (framework::Core::IsInitialized()) {
            framework::Core::Deinitialize();
        }
        framework::Core::Reset();
        ResetMonetizationProcess();
        EconomyFixture::TearDown();
    }

    // A kit whose provider is up and whose videos fill at once, every show rewarded after
    // `watchSeconds`.
    static game::ScriptedAdKit& ScriptFillingKit(double watchSeconds = 3) {
        game::ScriptedAdKit& kit = game::ScriptedAdKit::Script();
        kit.plan.appId = "com.airtime.game";
        kit.plan.initializeAfter = 0;
        kit.plan.rewardedFillAfter = 0;
        kit.plan.everyShow =
            game::ScriptedAdKit::Show{game::ScriptedAdKit::Result::reward, 0.5, watchSeconds, true};
        return kit;
    }
    static game::ScriptedRemoteConfig& ScriptFetches(std::vector<bool> outcomes,
                                                     game::RemoteValueController::Values values) {
        game::ScriptedRemoteConfig& remote = game::ScriptedRemoteConfig::Script();
        for (bool succeeds : outcomes) {
            remote.plan.fetches.push_back({succeeds, 0.5});
        }
        remote.plan.values = std::move(values);
        return remote;
    }

    // Loads "Main" as the first scene of the process: the framework starts after it.
    void OpenMain() {
        app::InstallFrameworkBootstrap(engine());
        ASSERT_TRUE(LoadScene("Main"));
        RunFor(2);
    }
    // A later scene of the same process.
    void ReloadMain() {
        ASSERT_TRUE(LoadScene("Main"));
        RunFor(2);
    }

    static game::LVPluginsBinding& Binding() { return *game::LVPluginsBinding::Instance(); }

    // The message of the popup on screen, if one is up.
    static std::vector<std::string> Popups() {
        const game::QuestionPopup* popup = game::QuestionPopup::Instance();
        if (popup == nullptr || !popup->isShowed || !popup->messageText) {
            return {};
        }
        return {popup->messageText->text()};
    }
    int initializations = 0;

private:
    engine::Event<>::Connection readyConnection_;
};

}  // namespace monetization_test
