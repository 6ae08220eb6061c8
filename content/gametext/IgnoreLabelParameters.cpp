/*
 * Switches a label between its own parameters and an empty list whenever the language changes.
 * Start saves the parameters, subscribes to the localization service and applies the language
 * already active; OnDestroy ends the subscription.
 */
#include "content/gametext/IgnoreLabelParameters.h"

#include <algorithm>

#include "content/labels/Label.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/logging/Log.h"
#include "platform/engine/GameObject.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Game.IgnoreLabelParameters">;

void IgnoreLabelParameters::Start() {
    label_ = gameObject().GetComponent<Label>();
    if (label_ == nullptr) {
        Log::ErrorFormat(&gameObject(), 0,
                         "IgnoreLabelParameters on \"{0}\" has no Label beside it",
                         gameObject().name());
        return;
    }
    // Must be saved before the first Apply, which may replace the label's list with an empty one.
    defaultParameters_ = label_->Parameters();
    framework::ILocalizationService* service = framework::Core::Localization();
    if (service == nullptr) {
        Log::ErrorFormat(&gameObject(), 0,
                         "IgnoreLabelParameters on \"{0}\" started without the localization "
                         "service; the label keeps its parameters",
                         gameObject().name());
        return;
    }
    service_ = service;
    // The handler captures `this`, so the subscription must not outlive the component; OnDestroy
    // relies on the id kept here.
    languageChanged_ = service->LanguageChanged().Subscribe(
        [this](const framework::ILanguage* language) { Apply(language); });
    // Before any language is active there is nothing to apply yet; the first switch applies.
    if (const framework::ILanguage* active = service->ActiveLanguage()) {
        Apply(active);
    }
}

void IgnoreLabelParameters::OnDestroy() {
    // After an early return in Start the id is still 0 and there is nothing to undo. The saved
    // pointer is only compared until it proves to be the current service, so a service that is
    // gone or replaced is not called through it.
    if (languageChanged_ != 0 && service_ != nullptr &&
        framework::Core::Localization() == service_) {
        service_->LanguageChanged().Unsubscribe(languageChanged_);
    }
    languageChanged_ = 0;
    service_ = nullptr;
}

void IgnoreLabelParameters::Apply(const framework::ILanguage* language) {
    if (label_ == nullptr || language == nullptr) {
        return;
    }
    const bool ignored = std::find(ignoreLanguages.begin(), ignoreLanguages.end(),
                                   language->Name()) != ignoreLanguages.end();
    // A fresh list each time: the label may fill its slots, and the next switch must still
    // hand it an empty one.
    label_->SetParameterList(ignored ? std::vector<std::string>() : defaultParameters_);
}

}  // namespace content
