#pragma once

#include "content/localization/LocalizedText.h"
#include "framework/core/ILanguageChangeObserver.h"
#include "platform/engine/Behaviour.h"

namespace content {

// A scene component that holds a LocalizedText and refreshes it whenever the language changes;
// subclasses decide where the value goes (TextUpdated). It registers with the localization
// service when it starts and leaves it when it is destroyed.
class LocalizedTextComponent : public engine::Behaviour, public framework::ILanguageChangeObserver {
public:
    LocalizedText localizedText;

    LocalizedText& Text() { return localizedText; }
    bool RegisteredInLocalizationService() const { return registered_; }

    void OnRegisteredToLanguageChanges() override { registered_ = true; }
    void OnUnregisteredFromLanguageChanges() override { registered_ = false; }
    void OnLanguageChanged(const framework::ILanguage* language) override;
    void OnLanguageChanged(std::string_view languageName) override;

    virtual void Initialize();
    virtual void Deinitialize();
    virtual void TextUpdated() = 0;

    void Start() override;
    void OnDestroy() override;

protected:
    void RegisterToLanguageChanges();
    void UnregisterFromLanguageChanges();

private:
    bool registered_ = false;
    framework::Event<>::Id valueUpdated_ = 0;
};

}  // namespace content
