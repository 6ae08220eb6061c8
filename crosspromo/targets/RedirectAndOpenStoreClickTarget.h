#pragma once

#include "crosspromo/service/IClickTarget.h"
#include "crosspromo/targets/TrackingRequest.h"

namespace game {

// Handles clicks on ads without an alternative link: requests the click tracking link without
// following its redirect, and opens where it points. An answer of 302 points at its "Location";
// any other answer at the tracking link itself. A link onto the store's web host (or one of its
// subdomains) opens the store app's product page ("market://details" with the link's query)
// instead. No answer, a redirect without a usable Location, or a link that may not be opened
// pass the click on to the next target.
class RedirectAndOpenStoreClickTarget : public IClickTarget {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.RedirectAndOpenStoreClickTarget";

    int Priority() const override { return 80; }
    void Initialize() override { settings_ = TrackingSettings::Read(); }
    void Deinitialize() override {}
    TargetResult ExecuteClick(AdUnit adUnit, const DisplayedAdInfo& adInfo) override;

private:
    TrackingSettings settings_;
};

}  // namespace game
