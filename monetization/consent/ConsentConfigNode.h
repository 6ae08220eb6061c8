#pragma once

#include <string>
#include <vector>

#include "framework/config/ConfigNode.h"
#include "monetization/consent/ConsentType.h"

namespace game {

// Which view asks for which consent types, and whether it asks at start by itself.
struct ConsentTypeViewConfiguration {
    static constexpr const char* FullName = "Tessaron.Consent.ConsentTypeViewConfiguration";

    ConsentType consentType = ConsentType::None;  // a mask
    std::string consentViewTypeName;              // a registered IConsentView
    bool askForConsentAutomatically = false;
};

// The node "consent": the consent views, the review view and the status store, by their
// registered type names.
class ConsentConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Consent.ConsentConfigNode";
    static constexpr const char* ConfigKey = "consent";
    static constexpr const char* DefaultAssetName = "Consent Config Node";

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
    std::string consentManagementViewTypeName;
    std::string consentStatusDataTypeName;

    std::string Key() const override { return ConfigKey; }
};

}  // namespace game
