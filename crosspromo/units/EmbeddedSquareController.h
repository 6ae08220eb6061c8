#pragma once

#include "crosspromo/units/AdUnitControllerBase.h"

namespace game {

// The unit of the looping video square: an entry is ready once its video is downloaded.
class EmbeddedSquareController : public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

}  // namespace game
