#pragma once

#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/ScriptedAdKit.h"
#include "monetization/remote/RemoteValueController.h"
#include "monetization/remote/ScriptedRemoteConfig.h"
#include "progression/boards/BackButtonHandler.h"

namespace monetization_test {

// The binding's and the remote values' process-wide state as a fresh process has it.
inline void ResetMonetizationProcess() {
    game::LVPluginsBinding::IsInitialized = false;
    game::LVPluginsBinding::IsReady = false;
    game::LVPluginsBinding::isInReview = true;
    game::LVPluginsBinding::versionWasReaded = false;
    game::LVPluginsBinding::rewardVideoCounter = 0;
    game::LVPluginsBinding::showInterstitialAd = false;
    game::RemoteValueController::DeinitializeRemoteConfigService();
    game::RemoteValueController::forceFetchRemoteConfig = false;
    game::BackButtonHandler::IsWaitingScreen = false;
}

// A started kit whose videos are ready from the next frame on, and a binding that counts it as
// started and ready, as after the first fetch of a process.
inline void MakeEveryVideoReady() {
    game::ScriptedAdKit& kit = game::ScriptedAdKit::Script();
    kit.plan.initializeAfter = 0;
    kit.plan.rewardedFillAfter = 0;
    kit.plan.fetchRemoteConfigAtStart = false;
    kit.StartLVKIT();
    game::LVPluginsBinding::IsInitialized = true;
    game::LVPluginsBinding::IsReady = true;
}

// Remote values already loaded and hooked up, as in a scene after a successful fetch.
inline void SetRemoteValues(game::RemoteValueController::Values values) {
    game::ScriptedRemoteConfig::Script().SetLoaded(std::move(values));
    game::RemoteValueController::RemoteConfigServiceIsReady = true;
}

}  // namespace monetization_test
