/*
 * Asks the tracking server where a click leads and opens that address from the answer's callback.
 * The future that ExecuteClick returns is settled there, after the address was chosen, rewritten
 * if it lies on the store's host, and tested by Open.
 */
#include "crosspromo/targets/RedirectAndOpenStoreClickTarget.h"

#include <string>

#include "crosspromo/targets/TrackingLinks.h"

namespace game {

namespace {

constexpr int kFound = 302;

}  // namespace

TargetResult RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& adInfo) {
    // Ads with an alternative link are left to DefaultClickTarget, which has the lower priority.
    if (!adInfo.alternativeClickUrl.empty() || adInfo.clickTrackingUrl.empty()) {
        return ResultOf(TargetOutcome::PassedOn());
    }
    framework::Promise<TargetOutcome> outcome;
    // Copied because adInfo is a reference and the callback can run after this method has
    // returned.
    const std::string trackingUrl = adInfo.clickTrackingUrl;
    const std::string storeHost = settings_.storeWebHost;
    TrackingRequest::Get(
        trackingUrl, false, settings_.timeoutSeconds,
        [trackingUrl, storeHost, outcome](const TrackingRequest::Answer& answer) mutable {
            if (!answer.answered()) {
                outcome.TrySetResult(TargetOutcome::PassedOn());
                return;
            }
            std::string address = trackingUrl;
            if (answer.status == kFound) {
                if (!answer.location || answer.location->empty()) {
                    outcome.TrySetResult(TargetOutcome::PassedOn());
                    return;
                }
                address = *answer.location;
            }
            if (tracking_links::IsOnHost(address, storeHost)) {
                address = tracking_links::StoreAppLink(address);
            }
            bool opened = tracking_links::Open(address, "click destination");
            outcome.TrySetResult(opened ? TargetOutcome::Handled() : TargetOutcome::PassedOn());
        });
    return outcome.GetFuture();
}

}  // namespace game
