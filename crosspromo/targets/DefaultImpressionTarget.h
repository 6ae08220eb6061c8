#pragma once

#include "crosspromo/service/IImpressionTarget.h"
#include "crosspromo/targets/TrackingRequest.h"

namespace game {

// Reports an impression by requesting the ad's impression tracking link: up to three attempts
// one right after another, each with the tracking timeout; any 2xx answer handles it. An ad
// without the link, or three failed attempts, pass the impression on.
class DefaultImpressionTarget : public IImpressionTarget {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.DefaultImpressionTarget";
    static constexpr int Attempts = 3;

    int Priority() const override { return 0; }
    void Initialize() override { settings_ = TrackingSettings::Read(); }
    void Deinitialize() override {}
    TargetResult ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& adInfo) override;

private:
    TrackingSettings settings_;
};

}  // namespace game
