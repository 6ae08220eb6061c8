#pragma once

#include "crosspromo/service/IWaterfallsSource.h"

namespace game {

// The waterfall source of the maker's cross-promotion server. Its connector (the queue request
// and its conversion into waterfalls) is not built yet: it keeps the controllers' lookup and
// delivers no waterfall, so no cross-promotion ad becomes available.
class PelkWaterfallSource : public IWaterfallsSource {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.Pelk.PelkWaterfallSource";

    void Initialize(AdControllerLookup getAdController) override {
        getAdController_ = std::move(getAdController);
    }
    void Deinitialize() override { getAdController_ = nullptr; }
    // Answers at once with an empty signature.
    void GetSkAdNetworkSignatureAsync(const std::string& promotedAppId, AdUnit adUnit,
                                      std::uint16_t fidelityType, SignatureCallback done) override;

private:
    AdControllerLookup getAdController_;
};

}  // namespace game
