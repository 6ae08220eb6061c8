#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/DisplayedAdInfo.h"
#include "crosspromo/service/IAd.h"

namespace game {

// What the cross-promotion ads share until their displays exist: the info they report, their
// four events, the impression (reported once) and the click, both through the service. Nothing
// on this build can display them yet, so Show reports ShowFailed. Always held by a shared
// pointer, as the controllers make them.
class AdBase : public IAd, public std::enable_shared_from_this<AdBase> {
public:
    AdBase(AdUnit adUnit, DisplayedAdInfo info) : adUnit_(adUnit), info_(std::move(info)) {}

    const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return info_; }
    bool IsDestroyed() const { return isDestroyed_.load(); }

    engine::Event<>& Shown() override { return shown_; }
    engine::Event<>& Hidden() override { return hidden_; }
    engine::Event<>& ShowFailed() override { return showFailed_; }
    engine::Event<>& Clicked() override { return clicked_; }

    void Show() override;
    // Clicked follows once every click target has finished.
    void Click() override;
    void Hide() override;
    void Destroy() override;
    void Impress() override;

private:
    const AdUnit adUnit_;
    const DisplayedAdInfo info_;
    std::atomic<bool> isDestroyed_{false};
    std::atomic<bool> impressionTracked_{false};
    engine::Event<> shown_;
    engine::Event<> hidden_;
    engine::Event<> showFailed_;
    engine::Event<> clicked_;
};

}  // namespace game
