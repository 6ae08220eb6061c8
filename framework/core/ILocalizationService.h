#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ICoreService.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILanguageChangeObserver.h"
#include "framework/utility/Event.h"

namespace ui {
class Font;
}

namespace framework {

// The localization service as the framework sees it; the localization library implements it.
// Translations are composite format strings ("{0}", "{{", "}}") read from the configuration
// tree at every lookup. A lookup that finds nothing returns the key (or a diagnostic text when
// the configuration asks for one) and says so in the log. Main thread, except that observers
// may register and unregister from any thread.
class ILocalizationService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Localization.ILocalizationService";

    // Null until the first switch; never null again after it.
    virtual const ILanguage* ActiveLanguage() const = 0;
    // The configured, supported language of that name, ignoring case; null (logged) otherwise.
    virtual const ILanguage* GetLanguage(std::string_view languageName) = 0;

    virtual std::string GetString(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key, std::string_view languageName) = 0;
    virtual std::string GetString(std::string_view key, const ILanguage* language) = 0;
    // Throws FormatException when the translation needs more values than given or is malformed.
    virtual std::string GetStringFormat(std::string_view key,
                                        std::span<const std::string> values) = 0;
    // True only when the key has a translation; `value` is what GetString returns.
    virtual bool TryGetString(std::string_view key, std::string& value) = 0;
    virtual bool TryGetString(std::string_view key, std::string_view languageName,
                              std::string& value) = 0;
    virtual bool TryGetString(std::string_view key, const ILanguage* language,
                              std::string& value) = 0;
    virtual bool TryGetStringFormat(std::string_view key, std::string& value,
                                    std::span<const std::string> values) = 0;

    // The text in drawing order, with Arabic shaped; a right-to-left start sets the paragraph
    // direction. The language is not used.
    virtual std::string ApplyBiDi(std::string_view text) = 0;
    virtual std::string ApplyBiDi(std::string_view text, const ILanguage* language) = 0;

    // An unknown or unsupported name is logged and changes nothing.
    virtual void SetActiveLanguage(std::string_view languageName) = 0;
    virtual void SetActiveLanguage(const ILanguage* language) = 0;

    virtual std::vector<std::string> GetAllLanguageNames() const = 0;
    virtual std::vector<const ILanguage*> GetAllLanguages() const = 0;
    // Every translated text of a language, in configuration order.
    virtual std::vector<std::string> GetAllLocales(std::string_view languageName) = 0;
    virtual std::vector<std::string> GetAllLocales() = 0;
    virtual std::vector<std::string> GetAllStrings(const ILanguage* language) = 0;
    virtual std::vector<std::string> GetAllStrings() = 0;

    // Whether the font has a glyph for every character of every text of the language; the
    // answer is kept per font and language.
    virtual bool ValidateFont(const std::shared_ptr<ui::Font>& font,
                              std::string_view languageName) = 0;
    virtual bool FontSupportsLanguage(const std::shared_ptr<ui::Font>& font,
                                      const ILanguage* language) = 0;
    // The source font when it serves the active language, else the framework's default font.
    virtual std::shared_ptr<ui::Font> ValidateFontForCurrentLanguage(
        const std::shared_ptr<ui::Font>& sourceFont) = 0;

    // Observers are called on the thread that switches the language, outside the service's
    // lock, so they may register or unregister observers from their callbacks.
    virtual void RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
    virtual void UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
    // Removes an observer without calling it; for an observer that is being destroyed.
    virtual void ForgetILanguageChangeObserver(ILanguageChangeObserver* observer) = 0;
    // Raised after each switch, after the observers.
    virtual Event<const ILanguage*>& LanguageChanged() = 0;
};

}  // namespace framework
