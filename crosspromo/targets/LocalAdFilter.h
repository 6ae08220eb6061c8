#pragma once

#include "crosspromo/service/IAdFilter.h"

namespace game {

// Hides promoted apps that are already installed on the device, asking the device on every
// call (no cache). A failure to ask lets the ad through.
class LocalAdFilter : public IAdFilter {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.LocalAdFilter";

    void Initialize() override {}
    void Deinitialize() override {}
    bool CanShowAd(const AdFilterArgs& args) override;
};

}  // namespace game
