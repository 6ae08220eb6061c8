#pragma once

#include <memory>
#include <vector>

#include "monetization/consent/IConsentView.h"
#include "platform/engine/Event.h"

namespace game {

// The native privacy dialog: the privacy policy and the terms of service with an accept
// button. Accepting counts as consent to every type the dialog asked about (the privacy
// policy, analytics, profiling and the age). One object shows one dialog at a time; it
// completes only when the player accepts.
class PrivacyPolicyView final : public IConsentView {
public:
    static constexpr const char* FullName = "Tessaron.Consent.PrivacyPolicyView";
    static constexpr const char* ProxyObjectName = "core_default_pp_tos_view";
    static constexpr const char* NativeClassName = "com.vantrel.privacy.PrivacyPopup";

    ~PrivacyPolicyView() override;

    ConsentType SupportedConsentTypes() const override {
        return ConsentType::PrivacyPolicy | ConsentType::Analytics | ConsentType::Profiling |
               ConsentType::Over16YearsOld;
    }
    framework::Future<ConsentViewResult> Show(const std::vector<ConsentState>& states) override;

    bool IsShowing() const { return taskCompletionSource_ != nullptr; }

private:
    void OnPopupClosed();
    void Release();

    std::unique_ptr<framework::Promise<ConsentViewResult>> taskCompletionSource_;
    std::vector<ConsentState> asked_;
    engine::Event<>::Connection popupClosed_;
};

}  // namespace game
