/*
 * Counts how often the activity was entered and answers the callers' callbacks. The first Enter
 * runs through ShowActivityWindow to FinishEntering, and the Exit that brings the count to 0 runs
 * through HideAndLeave to CallExitCallbacks. An Enter in between is answered at once or joins the
 * one in progress, while an Exit in between waits for the last one. Outside the span from
 * InitializeService to DeinitializeService, Enter and Exit return without calling their callback.
 */
#include "framework/activity/ActivityService.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"

namespace framework {

namespace {

void CallAll(std::vector<IActivityService::Callback> callbacks, bool succeeded) {
    for (const auto& callback : callbacks) {
        // Enter and Exit default to an empty callback, and calling an empty std::function throws.
        if (callback) {
            callback(succeeded);
        }
    }
}

}  // namespace

void ActivityService::InitializeService() {
    std::shared_ptr<framework::Config> config = ConfigTools::LoadConfig();
    config_ = config ? config->GetConfigNode<ActivityConfig>() : nullptr;
    if (!config_) {
        // HideAndLeave reads config_ without a check, so a missing node is replaced by one with
        // default values.
        config_ = std::make_shared<ActivityConfig>();
    }
    entered_ = std::make_unique<Semaphore>();
}

void ActivityService::DeinitializeService() {
    config_.reset();
    entered_.reset();
}

void ActivityService::Enter(Callback callback, bool withTransition) {
    if (!entered_) {
        return;
    }
    Log::Info("Activity Enter");
    enterWithTransition_ = withTransition;
    entered_->Raise();
    if (entered_->Value() >= 2) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'",
                        entered_->Value());
        if (isEntering_) {
            enterCallback_.push_back(std::move(callback));
        } else if (callback) {
            callback(true);
        }
        return;
    }
    isEntering_ = true;
    // Flag and callback must be in place before the window is shown, because FinishEntering runs
    // inside that call.
    enterCallback_.push_back(std::move(callback));
    ShowActivityWindow();
}

void ActivityService::ShowActivityWindow() {
    Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
    FinishEntering(true);
}

void ActivityService::FinishEntering(bool succeeded) {
    // Cleared before the callbacks run, so an Enter made from one of them is answered at once
    // instead of waiting in a list.
    isEntering_ = false;
    Log::InfoFormat("Activity finish entering with result '{0}'", succeeded);
    // The exchange empties the member first, so a callback that enters again adds to a fresh list
    // and none is called twice.
    CallAll(std::exchange(enterCallback_, {}), succeeded);
}

void ActivityService::Exit(Callback callback, bool withTransition) {
    if (!entered_) {
        return;
    }
    Log::Info("Activity Exit");
    exitCallback_.push_back(std::move(callback));
    if (entered_->IsUnlocked()) {
        // The callbacks are answered before Throw, which may not return.
        CallExitCallbacks(false);
        Exceptions::Throw(
            InvalidOperationException("Trying to exit Activity when it was not entered"));
        return;
    }
    entered_->Release();
    // After two Enters, the first Exit leaves the count at 1 and its callback waiting; the second
    // reaches 0 and both receive true.
    if (entered_->IsLocked()) {
        Log::InfoFormat("Activity entered state released. Current entered state is '{0}'",
                        entered_->Value());
        return;
    }
    lastExitStateWithTransition_ = withTransition;
    // An entry still in progress is reported as failed before the exit callbacks are called.
    if (isEntering_) {
        FinishEntering(false);
    }
    HideAndLeave();
}

void ActivityService::HideAndLeave() {
    Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
    Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'",
                    config_->activityStateKey);
    CallExitCallbacks(true);
}

void ActivityService::CallExitCallbacks(bool succeeded) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", succeeded);
    CallAll(std::exchange(exitCallback_, {}), succeeded);
}

}  // namespace framework
