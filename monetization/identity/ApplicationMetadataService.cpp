#include "monetization/identity/ApplicationMetadataService.h"

#include <cctype>
#include <exception>

#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/logging/Log.h"
#include "monetization/identity/SystemLocaleProvider.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/ActivityStandIn.h"

namespace game {

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string PackageName() {
    auto activity = native::ValueOr<std::shared_ptr<native::JavaObject>>(
        native::JavaBridge::GetStatic(native::ActivityStandIn::PlayerClassName,
                                      native::ActivityStandIn::CurrentActivityField),
        nullptr);
    return activity ? activity->Call<std::string>("getPackageName", {}, "") : std::string();
}

}  // namespace

bool ApplicationMetadataConfigNode::UpgradeVersion() {
    if (advertisingAttributionReportEndpoint != FormerAdvertisingAttributionReportEndpoint) {
        return false;
    }
    advertisingAttributionReportEndpoint = DefaultAdvertisingAttributionReportEndpoint;
    return true;
}

void ApplicationMetadataService::InitializeService() {
    try {
        storeApplicationIdentifier_ = PackageName();
    } catch (const std::exception& error) {
        framework::Log::ErrorFormat(
            "{0}::Initialize could not read the application's package name: {1}",
            "ApplicationMetadataService", error.what());
        storeApplicationIdentifier_.clear();
    }
    const auto& config = framework::Core::Config();
    config_ = config ? config->GetConfigNode<ApplicationMetadataConfigNode>() : nullptr;
    if (config_ == nullptr) {
        config_ = std::make_shared<ApplicationMetadataConfigNode>();
    }
}

const LocalizedPrivacyPolicyUrls* ApplicationMetadataService::LocalizedEntry() const {
    if (config_ == nullptr || config_->localizedUrls.empty()) {
        return nullptr;
    }
    const std::string language = SystemLocaleProvider::CultureInfo().TwoLetterISOLanguageName();
    for (const LocalizedPrivacyPolicyUrls& entry : config_->localizedUrls) {
        if (EqualsIgnoringCase(entry.isoLanguageCode, language)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
    const LocalizedPrivacyPolicyUrls* entry = LocalizedEntry();
    std::string address = entry ? entry->privacyPolicyUrl
                                : (config_ ? config_->privacyPolicyUrl : std::string());
    return shouldGetMobileView ? WithMobileLayout(address) : address;
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
    const LocalizedPrivacyPolicyUrls* entry = LocalizedEntry();
    std::string address = entry ? entry->termsOfServiceUrl
                                : (config_ ? config_->termsOfServiceUrl : std::string());
    return shouldGetMobileView ? WithMobileLayout(address) : address;
}

std::string ApplicationMetadataService::WithMobileLayout(const std::string& address) {
    if (address.empty()) {
        return address;
    }
    const std::size_t fragment = address.find('#');
    std::string base = address.substr(0, fragment);
    const std::string rest = fragment == std::string::npos ? "" : address.substr(fragment);
    if (base.find('?') == std::string::npos) {
        base += '?';
    } else if (base.back() != '?' && base.back() != '&') {
        base += '&';
    }
    return base + MobileLayoutQuery + rest;
}

}  // namespace game
