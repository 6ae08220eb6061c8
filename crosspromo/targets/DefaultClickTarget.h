#pragma once

#include "crosspromo/service/IClickTarget.h"
#include "crosspromo/targets/TrackingRequest.h"

namespace game {

// The last click target. An ad with an alternative link opens that link at once and reports the
// click by requesting its tracking link (following redirects); without a valid tracking link
// nothing opens, and a request that gets no answer fails the click after the link opened. An ad
// without an alternative link opens its tracking link. Only http, https and market links open.
class DefaultClickTarget : public IClickTarget {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.DefaultClickTarget";

    int Priority() const override { return -1000; }
    void Initialize() override { settings_ = TrackingSettings::Read(); }
    void Deinitialize() override {}
    TargetResult ExecuteClick(AdUnit adUnit, const DisplayedAdInfo& adInfo) override;

private:
    TrackingSettings settings_;
};

}  // namespace game
