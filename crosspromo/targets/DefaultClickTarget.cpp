/*
 * Performs a click in one of two ways, chosen by whether alternativeClickUrl is set. With it, the
 * tracking link is checked, the alternative link opened and the tracking request sent, in that
 * order, and the answer settles the returned future. Without it, the tracking link itself is
 * opened, no request is sent and the result is set at once.
 */
#include "crosspromo/targets/DefaultClickTarget.h"

#include <string>

#include "crosspromo/targets/TrackingLinks.h"

namespace game {

TargetResult DefaultClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& adInfo) {
    if (!adInfo.alternativeClickUrl.empty()) {
        // Checked before opening, because TrackingRequest::Get would refuse such an address only
        // after the alternative link had opened.
        if (tracking_links::HostOf(adInfo.clickTrackingUrl).empty()) {
            return ResultOf(TargetOutcome::Failed("The click tracking link '" +
                                                  adInfo.clickTrackingUrl +
                                                  "' is not an http or https address."));
        }
        if (!tracking_links::Open(adInfo.alternativeClickUrl, "alternative link")) {
            return ResultOf(TargetOutcome::PassedOn());
        }
        framework::Promise<TargetOutcome> outcome;
        const std::string trackingUrl = adInfo.clickTrackingUrl;
        TrackingRequest::Get(
            trackingUrl, true, settings_.timeoutSeconds,
            [trackingUrl, outcome](const TrackingRequest::Answer& answer) mutable {
                // The status itself does not matter here: a 404 without an error text still
                // handles the click.
                outcome.TrySetResult(answer.answered()
                                         ? TargetOutcome::Handled()
                                         : TargetOutcome::Failed("The click tracking request to '" +
                                                                 trackingUrl +
                                                                 "' failed: " + answer.error));
            });
        return outcome.GetFuture();
    }
    if (!adInfo.clickTrackingUrl.empty()) {
        bool opened = tracking_links::Open(adInfo.clickTrackingUrl, "click tracking link");
        return ResultOf(opened ? TargetOutcome::Handled() : TargetOutcome::PassedOn());
    }
    return ResultOf(TargetOutcome::PassedOn());
}

}  // namespace game
