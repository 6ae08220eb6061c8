#pragma once

#include <string>

#include "framework/core/ICoreService.h"

namespace game {

// The application's store identifier and the addresses of its legal documents, chosen by the
// device's language. Main thread only.
class IApplicationMetadataService : public virtual framework::ICoreService {
public:
    static constexpr const char* FullName =
        "Tessaron.ApplicationMetadata.IApplicationMetadataService";

    virtual const std::string& StoreApplicationIdentifier() const = 0;
    virtual std::string GetPrivacyPolicyUrl() const = 0;
    // With `shouldGetMobileView`, the address of the page's mobile layout.
    virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView) const = 0;
    virtual std::string GetTermsOfServiceUrl() const = 0;
    virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView) const = 0;
};

}  // namespace game
