#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/labels/LabelFitting.h"
#include "content/labels/LabelTextStructure.h"
#include "content/labels/Word.h"
#include "content/labels/WrapMode.h"
#include "framework/core/ILanguageChangeObserver.h"
#include "framework/text/TextCaseFormat.h"

namespace ui {
class Font;
}

namespace content {

class ILocalizedLabel;

// Decides what a label shows: the translation of its key (or its direct text) filled with its
// parameters, in its case, reordered when it reads right to left, in a font that has its glyphs,
// broken into lines and scaled so that it fits the label's box at the largest size. It works
// only when something changed (a setter, a language switch, the label's events), at once and
// once per change; work that cannot be done yet (label inactive, no font, framework not
// started) waits, and the framework's start or the next change does it.
//
// A change made while an update runs (a font-change listener that sets a font, say) is not
// nested into it: the running update finishes, then runs once more.
class LocalizedLabelController final : public framework::ILanguageChangeObserver {
public:
    // Per-label settings, read with the scene.
    WrapMode wrapMode = WrapMode::NotAllowed;
    bool useNonLocalizedTextInput = false;
    std::string nonLocalizedText;
    bool useLanguageFontForNonLocalized = false;
    std::string localizedStringKey;
    std::vector<std::string> parameters;
    // At most this many lines from wrapping; 0 or less: no limit.
    int maxWrapLines = 0;
    framework::TextCaseFormat caseFormat = framework::TextCaseFormat::Raw;
    // Kept for the label; layout does not read it.
    bool alwaysApplyBiDi = false;

    // End a word and stay part of it: fullwidth comma, ideographic full stop and comma.
    std::vector<char16_t> inclusiveWordSplitChars{u'\uFF0C', u'\u3002', u'\u3001'};
    // End a word and are dropped: space, line feed, carriage return, form feed.
    std::vector<char16_t> exclusiveWordSplitChars{u' ', u'\n', u'\r', u'\f'};
    std::vector<std::string> linesSplitStrings{"\r\n", "\n", "\r"};

    LocalizedLabelController() = default;
    // Only the settings are copied; a copy serves no label until it is initialised.
    LocalizedLabelController(const LocalizedLabelController& other);
    LocalizedLabelController& operator=(const LocalizedLabelController& other);
    ~LocalizedLabelController() override;

    void Initialize(ILocalizedLabel* label);
    void Deinitialize();
    void RegisterToLanguageChanges();
    void UnregisterFromLanguageChanges();

    void OnRegisteredToLanguageChanges() override { registered_ = true; }
    void OnUnregisteredFromLanguageChanges() override { registered_ = false; }
    void OnLanguageChanged(const framework::ILanguage* language) override;
    void OnLanguageChanged(std::string_view languageName) override;

    void MarkDirty();
    void UpdateIfDirty();

    // Always false: the label reorders its text by its characters.
    bool ApplyBiDi() const { return false; }
    bool UsingReplacementFont() const { return usingReplacementFont_; }
    bool RegisteredInLocalizationService() const { return registered_; }
    bool IsDirty() const { return isDirty_; }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }

    const std::shared_ptr<ui::Font>& InitialFont() const { return initialFont_; }
    // Always updates.
    void SetInitialFont(std::shared_ptr<ui::Font> font);
    // Updates when the value changes.
    void SetUseLanguageFontForNonLocalized(bool value);
    // The key, read and written without an update.
    const std::string& localeKey() const { return localizedStringKey; }
    void SetLocaleKey(std::string key) { localizedStringKey = std::move(key); }

    // Key mode. A missing key (nullopt) is reported and taken as the empty key.
    void SetText(std::optional<std::string_view> key);
    void SetText(std::optional<std::string_view> key, std::span<const std::string> values);
    void SetText(std::optional<std::string_view> key, std::string p1);
    void SetText(std::optional<std::string_view> key, std::string p1, std::string p2);
    void SetText(std::optional<std::string_view> key, std::string p1, std::string p2,
                 std::string p3);
    // Direct-text mode. A missing text (nullopt) is reported and taken as the empty text.
    void SetNonLocalizedText(std::optional<std::string_view> text);
    void SetNonLocalizedText(std::optional<std::string_view> text,
                             std::span<const std::string> values);
    void SetNonLocalizedText(std::optional<std::string_view> text, std::string p1);
    void SetNonLocalizedText(std::optional<std::string_view> text, std::string p1, std::string p2);
    void SetNonLocalizedText(std::optional<std::string_view> text, std::string p1, std::string p2,
                             std::string p3);
    // Slot i takes element i, appending slots as needed; slots beyond the values keep theirs.
    // Without values (nullopt) nothing is set; the update still runs.
    void SetParameters(std::optional<std::span<const std::string>> values);
    void SetParameters(std::string p1);
    void SetParameters(std::string p1, std::string p2);
    void SetParameters(std::string p1, std::string p2, std::string p3);
    // A negative index is an argument error through the throw policy and changes nothing;
    // otherwise the list is padded with empty slots up to the index.
    void SetParameterValue(int index, std::string value);

private:
    void Update();
    void SetKey(std::optional<std::string_view> key);
    void SetDirectText(std::optional<std::string_view> text);
    void Assign(std::span<const std::string> values);
    void WaitForFramework();
    std::string GetTranslatedString() const;
    std::string ApplyBidiToText(std::string_view text) const;
    void ChooseFont(const std::string& visualText);
    float RealLineHeight(const ui::Font* font) const;

    ILocalizedLabel* label_ = nullptr;
    std::shared_ptr<ui::Font> initialFont_;
    bool usingReplacementFont_ = false;
    bool registered_ = false;
    bool isDirty_ = true;
    float preferredWidth_ = 0;
    float preferredHeight_ = 0;
    // Set while an update runs, and when a change arrives during it.
    bool updating_ = false;
    bool changedWhileUpdating_ = false;
    // The framework's start-up event, while an update waits for it.
    std::uint64_t frameworkWait_ = 0;

    LabelTextStructure structure_;
    Paragraph paragraph_;
    LabelFitting fitting_;
};

}  // namespace content
