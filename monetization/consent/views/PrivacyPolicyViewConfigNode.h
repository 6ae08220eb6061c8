#pragma once

#include <string>
#include <vector>

#include "framework/config/ConfigNode.h"
#include "monetization/identity/ApplicationMetadataConfigNode.h"

namespace game {

// The node "core.default_pp_screen": how the privacy dialog looks. The addresses here are not
// read; the dialog takes them from the application metadata.
class PrivacyPolicyViewConfigNode : public framework::ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Consent.PrivacyPolicyViewConfigNode";
    static constexpr const char* ConfigKey = "core.default_pp_screen";
    static constexpr const char* DefaultAssetName = "Privacy Policy View Config Node";

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;
    int companyIndex = 0;
    bool pauseGameWhenDisplayingPopup = true;
    // Take the texts from the localization service by their keys.
    bool useLocalizationModule = true;
    std::string popupTitleKey = "pp_popup_title";
    std::string popupContentKey = "pp_popup_contents_both";
    std::string privacyPolicyButtonLabelKey = "pp_privacy_policy_button_label";
    std::string termsOfServiceButtonLabelKey = "pp_tos_button_label";
    std::string acknowledgeButtonLabelKey = "pp_ack_button_label";
    std::string cancelMessageKey = "pp_cancel_label";
    std::string popupTitleText = "Important Notice";
    std::string popupContentText =
        "I confirm I have read and accept the Privacy Policy and Terms of Service.";
    std::string privacyPolicyButtonLabelText = "Privacy Policy";
    std::string termsOfServiceButtonLabelText = "Terms of Service";
    std::string acknowledgeButtonLabelText = "Accept & Continue";
    std::string cancelMessageText = "You need to accept the privacy policy first.";

    std::string Key() const override { return ConfigKey; }
};

}  // namespace game
