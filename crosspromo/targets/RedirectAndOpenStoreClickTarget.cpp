#include "crosspromo/targets/RedirectAndOpenStoreClickTarget.h"

#include <string>

#include "crosspromo/targets/TrackingLinks.h"

namespace game {

namespace {

constexpr int kFound = 302;

}  // namespace

void RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, const DisplayedAdInfo& adInfo,
                                                   TargetCallback done) {
    if (!adInfo.alternativeClickUrl.empty() || adInfo.clickTrackingUrl.empty()) {
        done(TargetOutcome::PassedOn());
        return;
    }
    const std::string trackingUrl = adInfo.clickTrackingUrl;
    const std::string storeHost = settings_.storeWebHost;
    TrackingRequest::Get(
        trackingUrl, false, settings_.timeoutSeconds,
        [trackingUrl, storeHost, done = std::move(done)](const TrackingRequest::Answer& answer) {
            if (!answer.answered()) {
                done(TargetOutcome::PassedOn());
                return;
            }
            std::string address = trackingUrl;
            if (answer.status == kFound) {
                if (!answer.location || answer.location->empty()) {
                    done(TargetOutcome::PassedOn());
                    return;
                }
                address = *answer.location;
            }
            if (tracking_links::IsOnHost(address, storeHost)) {
                address = tracking_links::StoreAppLink(address);
            }
            bool opened = tracking_links::Open(address, "click destination");
            done(opened ? TargetOutcome::Handled() : TargetOutcome::PassedOn());
        });
}

}  // namespace game
