#include "crosspromo/targets/DefaultClickTarget.h"

#include <string>

#include "crosspromo/targets/TrackingLinks.h"

namespace game {

void DefaultClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& adInfo, TargetCallback done) {
    if (!adInfo.alternativeClickUrl.empty()) {
        if (tracking_links::HostOf(adInfo.clickTrackingUrl).empty()) {
            done(TargetOutcome::Failed("The click tracking link '" + adInfo.clickTrackingUrl +
                                       "' is not an http or https address."));
            return;
        }
        if (!tracking_links::IsOpenable(adInfo.alternativeClickUrl)) {
            tracking_links::Open(adInfo.alternativeClickUrl, "alternative link");
            done(TargetOutcome::PassedOn());
            return;
        }
        tracking_links::Open(adInfo.alternativeClickUrl, "alternative link");
        const std::string trackingUrl = adInfo.clickTrackingUrl;
        TrackingRequest::Get(
            trackingUrl, true, settings_.timeoutSeconds,
            [trackingUrl, done](const TrackingRequest::Answer& answer) {
                if (answer.answered()) {
                    done(TargetOutcome::Handled());
                } else {
                    done(TargetOutcome::Failed("The click tracking request to '" + trackingUrl +
                                               "' failed: " + answer.error));
                }
            });
        return;
    }
    if (!adInfo.clickTrackingUrl.empty()) {
        bool opened = tracking_links::Open(adInfo.clickTrackingUrl, "click tracking link");
        done(opened ? TargetOutcome::Handled() : TargetOutcome::PassedOn());
        return;
    }
    done(TargetOutcome::PassedOn());
}

}  // namespace game
