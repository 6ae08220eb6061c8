/*
 * Runs an ad's events and passes its clicks and impressions to the cross-promotion service, found
 * anew on each call. Hide and Destroy are independent: one raises an event, the other only sets a
 * flag.
 */
#include "crosspromo/ads/AdBase.h"

#include <memory>

#include "crosspromo/service/CrossPromoService.h"
#include "framework/core/Core.h"
#include "framework/logging/Log.h"

namespace game {

using framework::Log;

void AdBase::Show() {
    Log::WarningFormat("[CP] Cannot show the {0} ad of {1}: this build has no display for it.",
                       AdUnitName(adUnit_), info_.promotedAppId);
    showFailed_.Raise();
}

void AdBase::Click() {
    auto* service = framework::Core::GetService<CrossPromoService>();
    if (service == nullptr) {
        Log::Error("[CP] Exception during click.\nThe cross-promotion service is not installed.");
        return;
    }
    // The ad may be let go of while the targets run; then there is no one to tell.
    std::weak_ptr<AdBase> weak = weak_from_this();
    // Clicked is raised from the completion callback, so it does not fire when the service is
    // absent.
    service->ExecuteClickAsync(adUnit_, info_, [weak] {
        if (std::shared_ptr<AdBase> self = weak.lock()) {
            self->clicked_.Raise();
        }
    });
}

void AdBase::Hide() {
    hidden_.Raise();
}

void AdBase::Destroy() {
    isDestroyed_.store(true);
}

void AdBase::Impress() {
    // exchange reads and sets the flag in one step, so two simultaneous calls cannot both report.
    if (impressionTracked_.exchange(true)) {
        return;
    }
    if (auto* service = framework::Core::GetService<CrossPromoService>()) {
        service->ExecuteImpression(adUnit_, info_);
    }
}

}  // namespace game
