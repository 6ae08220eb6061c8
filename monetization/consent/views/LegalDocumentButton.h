#pragma once

#include <string>
#include <vector>

#include "framework/utility/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace game {

class IApplicationMetadataService;

// A control that opens one of the legal documents in the system's browser, at the address the
// application metadata gives once the framework has started. Until then, and without the
// metadata service or with an empty address, the control and its `contents` are hidden: there
// is nothing to open.
class LegalDocumentButton : public engine::Behaviour {
public:
    // Hidden together with the control.
    std::vector<engine::Handle<engine::GameObject>> contents;
    std::string urlToOpen;
    IApplicationMetadataService* ApplicationMetadataService = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Opens `urlToOpen`.
    void Open();

protected:
    virtual std::string AddressFrom(const IApplicationMetadataService& metadata) const = 0;

private:
    void OnCoreInitialized();
    void OnCoreDeinitialized();
    void SetShown(bool shown);

    framework::Event<>::Id initialized_ = 0;
    framework::Event<>::Id deinitialized_ = 0;
    engine::Event<>::Id clicks_ = 0;
    bool listening_ = false;
};

class PrivacyPolicyButton final : public LegalDocumentButton {
protected:
    std::string AddressFrom(const IApplicationMetadataService& metadata) const override;
};

class TermsOfServiceButton final : public LegalDocumentButton {
protected:
    std::string AddressFrom(const IApplicationMetadataService& metadata) const override;
};

}  // namespace game
