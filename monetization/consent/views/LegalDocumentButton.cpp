/*
 * Shows a button for a legal document only while there is an address to open, and opens it on a
 * click. Awake subscribes to the framework's start and stop; each start fetches the metadata
 * service, asks the subclass for its address through AddressFrom, and shows or hides the control.
 * The click listener is added once and kept across restarts until OnDestroy.
 */
#include "monetization/consent/views/LegalDocumentButton.h"

#include <algorithm>
#include <cctype>

#include "framework/core/Core.h"
#include "framework/logging/Log.h"
#include "monetization/identity/IApplicationMetadataService.h"
#include "platform/device/Links.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

using framework::Core;
using framework::Log;

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The character is taken as
// unsigned because isspace is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void LegalDocumentButton::Awake() {
    // The callbacks hold a handle instead of `this` and do nothing once it no longer resolves to
    // the button.
    engine::Handle<LegalDocumentButton> self(this);
    initialized_ = Core::InitializationSucceeded().Subscribe([self] {
        if (LegalDocumentButton* button = self.get()) {
            button->OnCoreInitialized();
        }
    });
    deinitialized_ = Core::Deinitialized().Subscribe([self] {
        if (LegalDocumentButton* button = self.get()) {
            button->OnCoreDeinitialized();
        }
    });
    // If the framework is already up, its start event has passed, so the work is done directly.
    if (Core::IsInitialized()) {
        OnCoreInitialized();
    } else {
        // Nothing to open until the framework has started and names the address.
        SetShown(false);
    }
}

void LegalDocumentButton::OnDestroy() {
    Core::InitializationSucceeded().Unsubscribe(initialized_);
    Core::Deinitialized().Unsubscribe(deinitialized_);
    if (listening_) {
        if (auto* button = GetComponent<ui::Button>()) {
            button->onClick.RemoveListener(clicks_);
        }
        listening_ = false;
    }
}

void LegalDocumentButton::OnCoreInitialized() {
    Log::Info("Caching IApplicationMetadataService instance");
    ApplicationMetadataService = Core::GetService<IApplicationMetadataService>();
    const std::string address =
        ApplicationMetadataService ? AddressFrom(*ApplicationMetadataService) : std::string();
    // Returns before urlToOpen is assigned, so an address from an earlier start stays in the field
    // while the control is hidden.
    if (ApplicationMetadataService == nullptr || IsBlank(address)) {
        SetShown(false);
        return;
    }
    urlToOpen = address;
    SetShown(true);
    // This method runs again when the framework restarts; without the flag each start would add a
    // listener and one click would open the page several times.
    if (!listening_) {
        if (auto* button = GetComponent<ui::Button>()) {
            engine::Handle<LegalDocumentButton> self(this);
            clicks_ = button->onClick.AddListener([self] {
                if (LegalDocumentButton* owner = self.get()) {
                    owner->Open();
                }
            });
            listening_ = true;
        } else {
            Log::ErrorFormat("{0} on '{1}' has no button to click.", "LegalDocumentButton",
                             gameObject().name());
        }
    }
}

// Only the cached service pointer is dropped. The address, the visibility and the click listener
// stay as they are until the next start.
void LegalDocumentButton::OnCoreDeinitialized() {
    ApplicationMetadataService = nullptr;
    Log::Info("Core deinitialized");
}

void LegalDocumentButton::SetShown(bool shown) {
    for (const auto& content : contents) {
        // Entries whose handle no longer resolves are skipped.
        if (engine::GameObject* object = content.get()) {
            object->SetActive(shown);
        }
    }
    gameObject().SetActive(shown);
}

void LegalDocumentButton::Open() {
    device::Links::OpenURL(urlToOpen);
}

std::string PrivacyPolicyButton::AddressFrom(const IApplicationMetadataService& metadata) const {
    return metadata.GetPrivacyPolicyUrl();
}

std::string TermsOfServiceButton::AddressFrom(const IApplicationMetadataService& metadata) const {
    return metadata.GetTermsOfServiceUrl();
}

}  // namespace game
