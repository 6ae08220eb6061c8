/*
 * Ties a LocalizedText to the component's lifetime and to language changes. Start runs Initialize,
 * which subscribes to ValueUpdated and registers as a language observer, then refreshes the text;
 * OnDestroy undoes both. One change can reach TextUpdated twice, through ValueUpdated and through
 * the direct call, so overrides must bear repeats.
 */
#include "content/localization/LocalizedTextComponent.h"

#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"

namespace content {

void LocalizedTextComponent::Start() {
    Initialize();
    localizedText.MarkDirty();
    TextUpdated();
}

void LocalizedTextComponent::OnDestroy() {
    Deinitialize();
}

void LocalizedTextComponent::Initialize() {
    // Zero means not subscribed, so a second Initialize adds no second subscription.
    if (valueUpdated_ == 0) {
        valueUpdated_ = localizedText.ValueUpdated.Subscribe([this] { TextUpdated(); });
    }
    RegisterToLanguageChanges();
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        OnLanguageChanged(service->ActiveLanguage());
    }
}

void LocalizedTextComponent::Deinitialize() {
    UnregisterFromLanguageChanges();
    if (valueUpdated_ != 0) {
        localizedText.ValueUpdated.Unsubscribe(valueUpdated_);
        valueUpdated_ = 0;
    }
}

void LocalizedTextComponent::OnLanguageChanged(const framework::ILanguage*) {
    localizedText.MarkDirty();
    TextUpdated();
}

void LocalizedTextComponent::OnLanguageChanged(std::string_view) {
    localizedText.MarkDirty();
    TextUpdated();
}

// registered_ is not set here but in OnRegisteredToLanguageChanges, and cleared in its
// counterpart.
void LocalizedTextComponent::RegisterToLanguageChanges() {
    if (registered_) {
        return;
    }
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        service->RegisterILanguageChangeObserver(this);
    }
}

void LocalizedTextComponent::UnregisterFromLanguageChanges() {
    if (!registered_) {
        return;
    }
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        service->UnregisterILanguageChangeObserver(this);
    }
}

}  // namespace content
