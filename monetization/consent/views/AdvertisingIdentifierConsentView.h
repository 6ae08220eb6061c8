#pragma once

#include "monetization/consent/IConsentView.h"

namespace game {

// The advertising identifier's consent is the device's setting: this view asks nothing and
// hands the statuses back unchanged, at once.
class AdvertisingIdentifierConsentView final : public IConsentView {
public:
    static constexpr const char* FullName = "Tessaron.Consent.AdvertisingIdentifierConsentView";

    ConsentType SupportedConsentTypes() const override {
        return ConsentType::AdvertisingIdentifier;
    }
    framework::Future<ConsentViewResult> Show(const std::vector<ConsentState>& states) override {
        return framework::Future<ConsentViewResult>::FromResult(ConsentViewResult(states));
    }
};

}  // namespace game
