#pragma once

#include <string>
#include <vector>

#include "framework/config/ConfigNode.h"

namespace game {

// The legal documents' addresses for one language.
struct LocalizedPrivacyPolicyUrls {
    static constexpr const char* FullName = "Tessaron.ApplicationMetadata.LocalizedPrivacyPolicyUrls";

    std::string isoLanguageCode;  // ISO 639 two-letter code, any letter case
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

// The node "core_applicationMetadata": the publisher, the legal documents' addresses (default
// and per language) and the store ids.
class ApplicationMetadataConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName =
        "Tessaron.ApplicationMetadata.ApplicationMetadataConfigNode";
    static constexpr const char* ConfigKey = "core_applicationMetadata";
    static constexpr const char* DefaultAssetName = "Application Metadata Config Node";
    static constexpr const char* DefaultAdvertisingAttributionReportEndpoint =
        "https://attribution.vantrel.com/report";
    // Where reports went before; a configuration that still names it is moved to the default.
    static constexpr const char* FormerAdvertisingAttributionReportEndpoint =
        "http://attribution.vantrel.com/report";

    int companyIndex = 0;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    std::string advertisingAttributionReportEndpoint = DefaultAdvertisingAttributionReportEndpoint;
    std::string appStoreId;

    std::string Key() const override { return ConfigKey; }
    // Moves a former endpoint to the current default; true when the node changed.
    bool UpgradeVersion();
    void OnDeserialization() override { UpgradeVersion(); }
};

}  // namespace game
