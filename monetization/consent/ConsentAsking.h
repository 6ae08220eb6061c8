#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/utility/Future.h"
#include "monetization/consent/ConsentService.h"
#include "monetization/consent/IConsentView.h"

namespace game {

// One run of asking for a mask: waits until the statuses can be read, shows each view whose
// types meet the mask, one at a time in priority order, and applies the collected answers only
// when every view answered. A view's error or a view that cannot ask for its configured types
// ends the run with an error and changes nothing.
class ConsentAsking : public std::enable_shared_from_this<ConsentAsking> {
public:
    ConsentAsking(ConsentService& service, ConsentType mask,
                  std::vector<ConsentService::ConsentViewInfo> views);

    ConsentType Mask() const { return mask_; }
    framework::Future<ConsentViewResult> Result() const { return result_.GetFuture(); }
    void Start();

private:
    void ShowNextView();
    void OnViewResult(const ConsentService::ConsentViewInfo& entry,
                      const ConsentViewResult& result);
    void Finish(ConsentViewResult result);

    ConsentService& service_;
    ConsentType mask_;
    std::vector<ConsentService::ConsentViewInfo> views_;
    std::size_t nextView_ = 0;
    std::unique_ptr<IConsentView> currentView_;
    std::map<ConsentType, ConsentStatus> previous_;
    std::vector<ConsentState> collected_;
    framework::Promise<ConsentViewResult> result_;
};

}  // namespace game
