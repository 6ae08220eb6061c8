#pragma once

#include <atomic>
#include <string_view>

namespace framework {

class ILanguage;
class ILocalizationService;

// Told by the localization service when the active language changes. An observer that is
// destroyed while registered leaves the service's set by itself (without the unregistration
// call, which could no longer reach it).
class ILanguageChangeObserver {
public:
    virtual ~ILanguageChangeObserver();

    virtual void OnRegisteredToLanguageChanges() = 0;
    virtual void OnUnregisteredFromLanguageChanges() = 0;
    virtual void OnLanguageChanged(const ILanguage* language) = 0;
    virtual void OnLanguageChanged(std::string_view languageName) = 0;

    // Kept by the service the observer is registered with; null while it is registered nowhere.
    std::atomic<ILocalizationService*> registeredService{nullptr};
};

}  // namespace framework
