#pragma once

#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/DisplayedAdInfo.h"
#include "crosspromo/service/TargetOutcome.h"

namespace game {

// Performs clicks: reports them and opens what the ad promotes. Found, created and ordered as
// the impression targets are. Called on the main thread.
class IClickTarget {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.IClickTarget";

    virtual ~IClickTarget() = default;

    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual TargetResult ExecuteClick(AdUnit adUnit, const DisplayedAdInfo& adInfo) = 0;
};

}  // namespace game
