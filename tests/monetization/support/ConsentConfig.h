/*
 * Builds the JSON node that tells the host which consent views to use and where consent status is
 * kept. A test lists its views as ViewConfig values and can pass the result to the fixture's
 * SetConfig under "consent".
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "monetization/consent/ConsentType.h"

namespace monetization_test {

struct ViewConfig {
    game::ConsentType types;
    std::string view;
    bool automatic = false;
};

// These are type names, not keys: ConsentNode writes the chosen one as the status data's type.
inline constexpr const char* SettingsStore = "Tessaron.Consent.SettingsConsentStatusData";
inline constexpr const char* DataStore = "Tessaron.Consent.DataServiceConsentStatusData";

// The "consent" node with these views, store and management view.
inline nlohmann::json ConsentNode(const std::vector<ViewConfig>& views,
                                  const std::string& store = SettingsStore,
                                  const std::string& management = "") {
    // Made an array explicitly, because a default json value is null and an empty view list would
    // otherwise be written as null.
    nlohmann::json list = nlohmann::json::array();
    for (const ViewConfig& view : views) {
        list.push_back({{"consentType", static_cast<int>(view.types)},
                        {"consentViewTypeName", view.view},
                        {"askForConsentAutomatically", view.automatic}});
    }
    return {{"consentTypeViewConfigurations", list},
            {"consentManagementViewTypeName", management},
            {"consentStatusDataTypeName", store}};
}

}  // namespace monetization_test
