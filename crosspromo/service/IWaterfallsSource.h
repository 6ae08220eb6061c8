#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/IAdSignature.h"
#include "crosspromo/service/IAdUnitController.h"

namespace game {

// Fetches the lists of promoted apps and hands each unit's list to its controller. The service
// creates the one that the "CrossPromo" node names, without arguments.
class IWaterfallsSource {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.IWaterfallsSource";

    // The controller of a unit; throws ArgumentOutOfRangeException for a value outside the four
    // units.
    using AdControllerLookup = std::function<IAdUnitController&(AdUnit)>;
    using SignatureCallback = std::function<void(std::shared_ptr<IAdSignature>)>;

    virtual ~IWaterfallsSource() = default;

    virtual void Initialize(AdControllerLookup getAdController) = 0;
    virtual void Deinitialize() = 0;
    virtual void GetSkAdNetworkSignatureAsync(const std::string& promotedAppId, AdUnit adUnit,
                                              std::uint16_t fidelityType,
                                              SignatureCallback done) = 0;
};

}  // namespace game
