/*
 * Reads the tracking settings and sends the GET requests that the click and impression targets
 * share. Get refuses an address in which HostOf finds no host, and otherwise turns the response
 * into an Answer. Both cases reach the same callback, which tells them apart by notSent, answered
 * and succeeded.
 */
#include "crosspromo/targets/TrackingRequest.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "crosspromo/service/CrossPromoConfigNode.h"
#include "crosspromo/targets/TrackingLinks.h"
#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/web/WebRequest.h"

namespace game {

TrackingSettings TrackingSettings::Read() {
    TrackingSettings settings;
    std::shared_ptr<CrossPromoConfigNode> node;
    if (const auto& config = framework::Core::Config()) {
        node = config->GetDeserializedPropertyTree<CrossPromoConfigNode>(
            CrossPromoConfigNode::ConfigKey);
    }
    CrossPromoConfigNode defaults;
    // Without a config or without the node, defaults supplies the values, so both settings are
    // filled either way.
    const CrossPromoConfigNode& source = node ? *node : defaults;
    settings.storeWebHost = source.storeWebHost;
    settings.timeoutSeconds = source.trackingRequestTimeout;
    return settings;
}

void TrackingRequest::Get(const std::string& url, bool followRedirects, double timeoutSeconds,
                          std::function<void(const Answer&)> done) {
    if (tracking_links::HostOf(url).empty()) {
        // The callback runs inside Get here, so a caller must have its state ready before calling.
        done(Answer{0, "'" + url + "' is not an http or https address", std::nullopt, true});
        return;
    }
    auto request = framework::WebRequest::Create(url);
    request->FollowRedirects = followRedirects;
    // A tracking server that never answers must not hold a click or an impression for ever.
    request->Timeout = std::max(1, static_cast<int>(std::lround(timeoutSeconds * 1000)));
    request->DispatchEventsInMainThread = true;
    request->Send([done = std::move(done)](const framework::WebRequest& sent) {
        Answer answer;
        answer.status = sent.Response.status;
        answer.error = sent.Response.error;
        // Status 0 already counts as unanswered; the text gives callers a reason to log.
        if (answer.error.empty() && answer.status == 0) {
            answer.error = "no answer";
        }
        answer.location = sent.GetResponseHeader("Location");
        done(answer);
    });
}

}  // namespace game
