/*
 * Requests the impression link repeatedly and turns the answers into one outcome.
 * ExecuteImpression fills an ImpressionAttempts and returns its future; Send starts an attempt,
 * and Take either settles the outcome or calls Send again. An attempt starts only from the answer
 * to the previous one, so two never overlap for one impression.
 */
#include "crosspromo/targets/DefaultImpressionTarget.h"

#include <memory>
#include <string>

#include "framework/logging/Log.h"

namespace game {

using framework::Log;

namespace {

struct ImpressionAttempts : std::enable_shared_from_this<ImpressionAttempts> {
    std::string url;
    double timeoutSeconds = 30;
    framework::Promise<TargetOutcome> outcome;
    int number = 0;

    void Send() {
        ++number;
        // Once ExecuteImpression has returned, the callback's reference keeps the attempts alive;
        // shared_from_this needs them to be owned by a shared_ptr.
        auto self = shared_from_this();
        TrackingRequest::Get(url, true, timeoutSeconds,
                             [self](const TrackingRequest::Answer& answer) { self->Take(answer); });
    }

    void Take(const TrackingRequest::Answer& answer) {
        if (answer.succeeded()) {
            outcome.TrySetResult(TargetOutcome::Handled());
            return;
        }
        // Transport failures are expected from time to time; an address that cannot be asked is
        // not.
        if (answer.notSent) {
            Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}",
                               answer.error);
        }
        Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of 3.", number);
        // With Attempts at 3, failures 1 and 2 send again and failure 3 passes on. A refused
        // address uses up the same count, all within the first Send.
        if (number < DefaultImpressionTarget::Attempts) {
            Send();
        } else {
            outcome.TrySetResult(TargetOutcome::PassedOn());
        }
    }
};

}  // namespace

TargetResult DefaultImpressionTarget::ExecuteImpression(AdUnit, const DisplayedAdInfo& adInfo) {
    if (adInfo.impressionTrackingUrl.empty()) {
        return ResultOf(TargetOutcome::PassedOn());
    }
    auto attempts = std::make_shared<ImpressionAttempts>();
    attempts->url = adInfo.impressionTrackingUrl;
    attempts->timeoutSeconds = settings_.timeoutSeconds;
    attempts->Send();
    return attempts->outcome.GetFuture();
}

}  // namespace game
