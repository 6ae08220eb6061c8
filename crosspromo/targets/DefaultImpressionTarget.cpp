#include "crosspromo/targets/DefaultImpressionTarget.h"

#include <memory>
#include <string>

#include "framework/logging/Log.h"

namespace game {

using framework::Log;

namespace {

struct Attempt : std::enable_shared_from_this<Attempt> {
    std::string url;
    double timeoutSeconds = 30;
    TargetCallback done;
    int number = 0;

    void Send() {
        ++number;
        auto self = shared_from_this();
        TrackingRequest::Get(url, true, timeoutSeconds,
                             [self](const TrackingRequest::Answer& answer) { self->Take(answer); });
    }

    void Take(const TrackingRequest::Answer& answer) {
        if (answer.succeeded()) {
            done(TargetOutcome::Handled());
            return;
        }
        // Transport failures are expected from time to time; an address that cannot be asked is
        // not.
        if (answer.notSent) {
            Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}",
                               answer.error);
        }
        Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of 3.", number);
        if (number < DefaultImpressionTarget::Attempts) {
            Send();
        } else {
            done(TargetOutcome::PassedOn());
        }
    }
};

}  // namespace

void DefaultImpressionTarget::ExecuteImpression(AdUnit, const DisplayedAdInfo& adInfo,
                                                TargetCallback done) {
    if (adInfo.impressionTrackingUrl.empty()) {
        done(TargetOutcome::PassedOn());
        return;
    }
    auto attempt = std::make_shared<Attempt>();
    attempt->url = adInfo.impressionTrackingUrl;
    attempt->timeoutSeconds = settings_.timeoutSeconds;
    attempt->done = std::move(done);
    attempt->Send();
}

}  // namespace game
