#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/CoreService.h"
#include "monetization/consent/ConsentConfigNode.h"
#include "monetization/consent/ConsentStatusController.h"
#include "monetization/consent/IConsentService.h"
#include "monetization/consent/IConsentView.h"

namespace framework {
class TypeInfo;
}

namespace game {

class ConsentAsking;

// The consent service: one status per single type, asked through the views the "consent" node
// names, kept in the store it names, announced on every change.
//
// Asking runs one view at a time, in priority order, and applies the answers only when every
// view answered. One asking runs at a time in the whole service: an ask whose types the running
// one covers shares its view and its answer; any other waits for it to end and then runs.
// After a change the store is saved and the asking ends once the save has; a failed save is
// logged.
class ConsentService final : public framework::CoreService, public IConsentService {
public:
    static constexpr const char* FullName = "Tessaron.Consent.ConsentService";
    // The order in which views ask: the advertising identifier after the age.
    static constexpr std::array<ConsentType, 5> ConsentPriority = {
        ConsentType::PrivacyPolicy, ConsentType::Analytics, ConsentType::Profiling,
        ConsentType::Over16YearsOld, ConsentType::AdvertisingIdentifier};

    ConsentService();
    ~ConsentService() override;

    engine::Event<ConsentType, ConsentStatus>& ConsentStatusChanged() override {
        return consentStatusChanged_;
    }
    ConsentStatus GetConsentStatus(ConsentType consentType) const override;
    void SetConsentStatus(ConsentType mask, ConsentStatus status) override;
    framework::Future<ConsentViewResult> AskForConsentAsync(ConsentType mask) override;
    framework::Future<ConsentViewResult> OpenConsentManagementAsync() override;

    // Every single type with its status.
    std::map<ConsentType, ConsentStatus> GetConsentStatuses() const;
    // The single types of the mask with their statuses, in ascending type order.
    std::vector<ConsentState> GetConsentStatuses(ConsentType mask) const;
    ConsentType SupportedConsentTypes() const { return supportedConsentTypes_; }

    // One view type and the union of the configured types it asks for.
    struct ConsentViewInfo {
        const framework::TypeInfo* consentViewType = nullptr;
        ConsentType consentType = ConsentType::None;
    };
    const std::vector<ConsentViewInfo>& ConsentViews() const { return consentViewsInfo_; }

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    friend class ConsentAsking;

    struct QueuedAsk {
        ConsentType mask;
        std::shared_ptr<framework::Promise<ConsentViewResult>> result;
    };

    void BuildConsentViews();
    // The registered view type of that name, or null after an error line.
    const framework::TypeInfo* ResolveViewType(const std::string& typeName) const;
    void AskForConsentAutomatically(std::optional<ConsentType> automaticMask);
    framework::Future<ConsentViewResult> StartAsking(ConsentType mask);
    void OnAskingFinished();
    // Stores and announces every state whose status differs from `previous`; completes once the
    // store was saved, when anything changed.
    framework::Future<void> ApplyConsentStatusChange(
        const std::map<ConsentType, ConsentStatus>& previous,
        const std::vector<ConsentState>& states);

    std::shared_ptr<ConsentConfigNode> configNode_;
    std::unique_ptr<ConsentStatusController> consentStatusController_;
    engine::Event<ConsentType, ConsentStatus>::Connection controllerChanges_;
    std::vector<ConsentViewInfo> consentViewsInfo_;
    ConsentType supportedConsentTypes_ = ConsentType::None;
    std::optional<ConsentViewInfo> consentConfigurationView_;
    engine::Event<ConsentType, ConsentStatus> consentStatusChanged_;

    std::shared_ptr<ConsentAsking> currentAsking_;
    std::vector<QueuedAsk> queuedAsks_;
    std::vector<std::shared_ptr<IConsentView>> openManagementViews_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace game
