#pragma once

#include <memory>
#include <string>

#include "framework/core/CoreService.h"
#include "monetization/identity/ApplicationMetadataConfigNode.h"
#include "monetization/identity/IApplicationMetadataService.h"

namespace game {

// Reads "core_applicationMetadata" and the application's package name (from the Java side's
// current activity) when it starts.
class ApplicationMetadataService final : public framework::CoreService,
                                         public IApplicationMetadataService {
public:
    static constexpr const char* FullName =
        "Tessaron.ApplicationMetadata.ApplicationMetadataService";
    static constexpr const char* MobileLayoutQuery = "layout=mobile";

    const std::string& StoreApplicationIdentifier() const override { return storeApplicationIdentifier_; }
    std::string GetPrivacyPolicyUrl() const override { return GetPrivacyPolicyUrl(false); }
    std::string GetPrivacyPolicyUrl(bool shouldGetMobileView) const override;
    std::string GetTermsOfServiceUrl() const override { return GetTermsOfServiceUrl(false); }
    std::string GetTermsOfServiceUrl(bool shouldGetMobileView) const override;

    // The address with "layout=mobile" added to its query ("?" or "&" as the address needs,
    // before any fragment); an empty address stays empty.
    static std::string WithMobileLayout(const std::string& address);

protected:
    void InitializeService() override;
    void DeinitializeService() override {}

private:
    // The entry for the device's language, or null.
    const LocalizedPrivacyPolicyUrls* LocalizedEntry() const;

    std::string storeApplicationIdentifier_;
    std::shared_ptr<ApplicationMetadataConfigNode> config_;
};

}  // namespace game
