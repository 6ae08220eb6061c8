/*
 * Declares the service that joins configured languages, translated texts, font checks and
 * reordering behind the framework's localization interface. Its state falls into three groups:
 * what the controller loaded, the active language with the property that stores its name, and the
 * observers behind their own lock. InitializeService has to run before lookups can find texts,
 * since it fills the controller they read from.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/FontValidationData.h"
#include "content/localization/LocalizationConfigNodeController.h"
#include "framework/core/AsyncCoreService.h"
#include "framework/core/ILocalizationService.h"
#include "framework/properties/SmartProperty.h"
#include "platform/text/BidiReorderer.h"

namespace content {

// The localization service: the configured languages, translations read from the
// configuration tree, the active language chosen at start (the stored choice, else the device's
// language, else the default, else the first English one, else the first) and kept through the
// data service when one is installed, change notification, font coverage and right-to-left
// reordering.
//
// Observers are notified from a copy of the set, outside the lock, so a callback may register
// or unregister observers; one unregistered before its turn is skipped.
class LocalizationService final : public framework::AsyncCoreService,
                                  public framework::ILocalizationService {
public:
    static constexpr const char* FullName = "Tessaron.Localization.LocalizationService";
    // The key the stored choice is kept under in the data service; changing it would make existing
    // choices unreachable.
    static constexpr const char* ActiveLanguagePropertyKey = "localeLang";

    LocalizationService() = default;
    ~LocalizationService() override;

    // Null until a configuration with a localization node has been loaded.
    const std::shared_ptr<LocalizationConfigNode>& ConfigNode() const {
        return controller_.configNode;
    }

    // Null while no language has been activated. The service keeps ownership.
    const framework::ILanguage* ActiveLanguage() const override { return activeLanguage_.get(); }
    const framework::ILanguage* GetLanguage(std::string_view languageName) override;

    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::string_view languageName) override;
    std::string GetString(std::string_view key, const framework::ILanguage* language) override;
    std::string GetStringFormat(std::string_view key, std::span<const std::string> values) override;
    // Returns false when no text was found, yet `value` is still filled with the key, a debug text
    // or, for an empty key without debug info, an empty string.
    bool TryGetString(std::string_view key, std::string& value) override;
    bool TryGetString(std::string_view key, std::string_view languageName,
                      std::string& value) override;
    bool TryGetString(std::string_view key, const framework::ILanguage* language,
                      std::string& value) override;
    bool TryGetStringFormat(std::string_view key, std::string& value,
                            std::span<const std::string> values) override;

    std::string ApplyBiDi(std::string_view text) override;
    std::string ApplyBiDi(std::string_view text, const framework::ILanguage* language) override;

    void SetActiveLanguage(std::string_view languageName) override;
    void SetActiveLanguage(const framework::ILanguage* language) override;

    std::vector<std::string> GetAllLanguageNames() const override;
    std::vector<const framework::ILanguage*> GetAllLanguages() const override;
    std::vector<std::string> GetAllLocales(std::string_view languageName) override;
    std::vector<std::string> GetAllLocales() override;
    std::vector<std::string> GetAllStrings(const framework::ILanguage* language) override;
    std::vector<std::string> GetAllStrings() override;

    bool ValidateFont(const std::shared_ptr<ui::Font>& font,
                      std::string_view languageName) override;
    bool FontSupportsLanguage(const std::shared_ptr<ui::Font>& font,
                              const framework::ILanguage* language) override;
    // Gives back the source font if it covers the active language, otherwise the framework's
    // default font.
    std::shared_ptr<ui::Font> ValidateFontForCurrentLanguage(
        const std::shared_ptr<ui::Font>& sourceFont) override;

    void RegisterILanguageChangeObserver(framework::ILanguageChangeObserver* observer) override;
    void UnregisterILanguageChangeObserver(framework::ILanguageChangeObserver* observer) override;
    // Drops an observer silently, without OnUnregisteredFromLanguageChanges.
    void ForgetILanguageChangeObserver(framework::ILanguageChangeObserver* observer) override;
    framework::Event<const framework::ILanguage*>& LanguageChanged() override {
        return languageChanged_;
    }

    const text::BidiReorderer& Reorderer() const { return bidi_; }

protected:
    void InitializeService(Completion completion) override;
    void DeinitializeService(std::function<void()> completion) override;

private:
    // Tells Find which public call to name in its warning about a null language.
    enum class Lookup { Plain, Format };

    void LoadBidiData();
    void ChooseStartLanguage();
    bool Find(std::string_view key, const framework::ILanguage* language, Lookup lookup,
              std::string& value);
    bool ScanFont(const ui::Font& font, const framework::ILanguage& language);
    bool IsRegistered(framework::ILanguageChangeObserver* observer);

    LocalizationConfigNodeController controller_;
    // Always taken from the controller's cache, so it is a supported language; shared ownership
    // keeps it valid across a reload.
    std::shared_ptr<Language> activeLanguage_;
    // Holds the name, not the object. It comes from the data service when there is one, else it
    // exists in memory only.
    std::shared_ptr<framework::SmartProperty<std::string>> activeLanguageProperty_;
    std::optional<std::string> dataContainerKey_;

    // Guards languageChangeObservers_ and is not recursive, so it must be free whenever an
    // observer is called.
    std::mutex observersLock_;
    // Borrowed pointers without duplicates. An observer has to be unregistered or forgotten before
    // it is destroyed.
    std::vector<framework::ILanguageChangeObserver*> languageChangeObservers_;

    // Weak keys do not keep fonts alive. They are ordered by owner, so an entry keeps its place
    // after its font is gone, and a new font at the same address does not inherit the old results.
    std::map<std::weak_ptr<ui::Font>, FontValidationData, std::owner_less<>> fontSupport_;
    framework::Event<const framework::ILanguage*> languageChanged_;
    // Its composition and decomposition maps are filled by LoadBidiData; ApplyBiDi uses it for
    // each text.
    text::BidiReorderer bidi_;
};

}  // namespace content
