#pragma once

#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/DisplayedAdInfo.h"
#include "crosspromo/service/TargetOutcome.h"

namespace game {

// Reports impressions somewhere. The service creates every registered concrete class of this
// contract without arguments, initialises it and offers each impression to the targets by
// priority, highest first. Called on the main thread.
class IImpressionTarget {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.IImpressionTarget";

    virtual ~IImpressionTarget() = default;

    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual TargetResult ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& adInfo) = 0;
};

}  // namespace game
