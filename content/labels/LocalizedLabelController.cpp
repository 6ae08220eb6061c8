/*
 * Works out the string, font, scale and preferred size of a label from its key or direct text.
 * Setters store their input, mark it dirty and reach Update through UpdateIfDirty, which only
 * notes the change when a pass is already running. Update formats the text, applies its case,
 * picks a font, measures words, fits them to the box and hands the result to the label. Layout
 * uses the logical text; right-to-left order is applied to the finished lines. A pass that cannot
 * run yet leaves isDirty_ set for a later trigger.
 */
#include "content/labels/LocalizedLabelController.h"

#include <algorithm>

#include "content/labels/ILocalizedLabel.h"
#include "content/labels/LabelTextStructure.h"
#include "content/labels/RichText.h"
#include "content/localization/LocalizationService.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/text/FontUtility.h"
#include "framework/text/Formatter.h"
#include "framework/text/TextUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Font.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Localization.LocalizedLabelController">;

namespace {

// Added to a font's line height when no font configuration names the font.
constexpr float kDefaultLineHeightOffset = 1;

}  // namespace

LocalizedLabelController::LocalizedLabelController(const LocalizedLabelController& other)
    : framework::ILanguageChangeObserver() {
    *this = other;
}

// Leaves label_, initialFont_, the registration and frameworkWait_ of this object as they are,
// because they tie one object to its own label and to callbacks that hold its address. No update
// runs here; the new settings show at the next trigger.
LocalizedLabelController& LocalizedLabelController::operator=(
    const LocalizedLabelController& other) {
    if (this != &other) {
        wrapMode = other.wrapMode;
        useNonLocalizedTextInput = other.useNonLocalizedTextInput;
        nonLocalizedText = other.nonLocalizedText;
        useLanguageFontForNonLocalized = other.useLanguageFontForNonLocalized;
        localizedStringKey = other.localizedStringKey;
        parameters = other.parameters;
        maxWrapLines = other.maxWrapLines;
        caseFormat = other.caseFormat;
        alwaysApplyBiDi = other.alwaysApplyBiDi;
        inclusiveWordSplitChars = other.inclusiveWordSplitChars;
        exclusiveWordSplitChars = other.exclusiveWordSplitChars;
        linesSplitStrings = other.linesSplitStrings;
        isDirty_ = true;
    }
    return *this;
}

// The start-up callback captures this, so a pending subscription has to end before the object
// does.
LocalizedLabelController::~LocalizedLabelController() {
    if (frameworkWait_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(frameworkWait_);
    }
}

// The font the label has at this moment becomes the starting point of later font choices, until
// SetInitialFont replaces it. A null label gives a null font, and Update then does nothing.
void LocalizedLabelController::Initialize(ILocalizedLabel* label) {
    label_ = label;
    initialFont_ = label != nullptr ? label->Font() : nullptr;
    usingReplacementFont_ = false;
    RegisterToLanguageChanges();
}

// With label_ null, Update returns at its first check, so setters called after this only store
// their values and leave isDirty_ set.
void LocalizedLabelController::Deinitialize() {
    UnregisterFromLanguageChanges();
    if (frameworkWait_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(frameworkWait_);
        frameworkWait_ = 0;
    }
    label_ = nullptr;
}

// registered_ is not set here but in OnRegisteredToLanguageChanges, so it turns true only when
// that callback arrives. Without a service the call does nothing.
void LocalizedLabelController::RegisterToLanguageChanges() {
    if (registered_) {
        return;
    }
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        service->RegisterILanguageChangeObserver(this);
    }
}

void LocalizedLabelController::UnregisterFromLanguageChanges() {
    if (!registered_) {
        return;
    }
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        service->UnregisterILanguageChangeObserver(this);
    }
}

// The language passed in is not read; Update asks the service for the active one.
void LocalizedLabelController::OnLanguageChanged(const framework::ILanguage*) {
    MarkDirty();
}

void LocalizedLabelController::OnLanguageChanged(std::string_view) {
    MarkDirty();
}

void LocalizedLabelController::MarkDirty() {
    isDirty_ = true;
    UpdateIfDirty();
}

void LocalizedLabelController::SetInitialFont(std::shared_ptr<ui::Font> font) {
    initialFont_ = std::move(font);
    MarkDirty();
}

void LocalizedLabelController::SetUseLanguageFontForNonLocalized(bool value) {
    if (value != useLanguageFontForNonLocalized) {
        useLanguageFontForNonLocalized = value;
        MarkDirty();
    }
}

// Stores without updating, so a caller can also assign parameters and then update once for both.
// An empty key gives no warning; only a null one does.
void LocalizedLabelController::SetKey(std::optional<std::string_view> key) {
    useNonLocalizedTextInput = false;
    if (!key) {
        Log::Warning("Setting null reference as a key. Make sure this was intended!", 0,
                     label_ != nullptr ? label_->Context() : nullptr);
    }
    localizedStringKey = key ? std::string(*key) : std::string();
}

void LocalizedLabelController::SetDirectText(std::optional<std::string_view> text) {
    useNonLocalizedTextInput = true;
    if (!text) {
        Log::Warning("Setting null reference as a text. Make sure this was intended!", 0,
                     label_ != nullptr ? label_->Context() : nullptr);
    }
    nonLocalizedText = text ? std::string(*text) : std::string();
}

// The list grows but never shrinks: with {"a", "b", "c"} stored, assigning {"x"} gives {"x", "b",
// "c"}. The resize must come first, as std::copy writes only into existing slots.
void LocalizedLabelController::Assign(std::span<const std::string> values) {
    if (parameters.size() < values.size()) {
        parameters.resize(values.size());
    }
    std::copy(values.begin(), values.end(), parameters.begin());
}

// Parameters from earlier calls stay, so the string of the new key is still formatted with them.
void LocalizedLabelController::SetText(std::optional<std::string_view> key) {
    SetKey(key);
    MarkDirty();
}

void LocalizedLabelController::SetText(std::optional<std::string_view> key,
                                       std::span<const std::string> values) {
    SetKey(key);
    Assign(values);
    MarkDirty();
}

void LocalizedLabelController::SetText(std::optional<std::string_view> key, std::string p1) {
    const std::string values[] = {std::move(p1)};
    SetText(key, values);
}

void LocalizedLabelController::SetText(std::optional<std::string_view> key, std::string p1,
                                       std::string p2) {
    const std::string values[] = {std::move(p1), std::move(p2)};
    SetText(key, values);
}

void LocalizedLabelController::SetText(std::optional<std::string_view> key, std::string p1,
                                       std::string p2, std::string p3) {
    const std::string values[] = {std::move(p1), std::move(p2), std::move(p3)};
    SetText(key, values);
}

void LocalizedLabelController::SetNonLocalizedText(std::optional<std::string_view> text) {
    SetDirectText(text);
    MarkDirty();
}

void LocalizedLabelController::SetNonLocalizedText(std::optional<std::string_view> text,
                                                   std::span<const std::string> values) {
    SetDirectText(text);
    Assign(values);
    // Mode, text and parameters must all be in place by now, since the update runs inside this
    // call and would otherwise show the new text with old values.
    MarkDirty();
}

void LocalizedLabelController::SetNonLocalizedText(std::optional<std::string_view> text,
                                                   std::string p1) {
    const std::string values[] = {std::move(p1)};
    SetNonLocalizedText(text, values);
}

void LocalizedLabelController::SetNonLocalizedText(std::optional<std::string_view> text,
                                                   std::string p1, std::string p2) {
    const std::string values[] = {std::move(p1), std::move(p2)};
    SetNonLocalizedText(text, values);
}

void LocalizedLabelController::SetNonLocalizedText(std::optional<std::string_view> text,
                                                   std::string p1, std::string p2, std::string p3) {
    const std::string values[] = {std::move(p1), std::move(p2), std::move(p3)};
    SetNonLocalizedText(text, values);
}

void LocalizedLabelController::SetParameters(std::optional<std::span<const std::string>> values) {
    if (values) {
        Assign(*values);
    }
    MarkDirty();
}

void LocalizedLabelController::SetParameters(std::string p1) {
    const std::string values[] = {std::move(p1)};
    SetParameters(std::span<const std::string>(values));
}

void LocalizedLabelController::SetParameters(std::string p1, std::string p2) {
    const std::string values[] = {std::move(p1), std::move(p2)};
    SetParameters(std::span<const std::string>(values));
}

void LocalizedLabelController::SetParameters(std::string p1, std::string p2, std::string p3) {
    const std::string values[] = {std::move(p1), std::move(p2), std::move(p3)};
    SetParameters(std::span<const std::string>(values));
}

void LocalizedLabelController::SetParameterValue(int index, std::string value) {
    if (index < 0) {
        framework::Exceptions::Throw(
            framework::ArgumentException("Index has to be greater than 0", "index"));
        // Stops here should Throw come back; a negative index cast to std::size_t would ask for a
        // huge list.
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (parameters.size() <= slot) {
        // With two slots stored, index 4 resizes to 5 and leaves slots 2 and 3 empty.
        parameters.resize(slot + 1);
    }
    parameters[slot] = std::move(value);
    MarkDirty();
}

// A frameworkWait_ of 0 means no subscription, so repeated passes before start-up add only one.
void LocalizedLabelController::WaitForFramework() {
    if (frameworkWait_ != 0) {
        return;
    }
    frameworkWait_ = framework::Core::InitializationSucceeded().Subscribe([this] {
        // The callback serves once. The id is cleared before the update, so that pass can
        // subscribe anew if the service is still missing. isDirty_ is still set from the pass that
        // had to wait, so MarkDirty is not needed.
        framework::Core::InitializationSucceeded().Unsubscribe(frameworkWait_);
        frameworkWait_ = 0;
        UpdateIfDirty();
    });
}

void LocalizedLabelController::UpdateIfDirty() {
    if (!isDirty_) {
        return;
    }
    // A setter can be called from inside Update, for instance by a listener that runs on SetFont.
    // A nested pass would rebuild structure_ while the outer one still uses its words.
    if (updating_) {
        changedWhileUpdating_ = true;
        return;
    }
    updating_ = true;
    // One more pass for a change made during the update; a change during that pass is left
    // dirty for the next trigger, so a listener that always changes something cannot loop.
    for (int pass = 0; pass < 2 && isDirty_; ++pass) {
        changedWhileUpdating_ = false;
        Update();
        if (changedWhileUpdating_) {
            // Update clears isDirty_ as its last step, even when a nested change had set it, so
            // the mark is raised again here.
            isDirty_ = true;
        }
    }
    updating_ = false;
}

std::string LocalizedLabelController::GetTranslatedString() const {
    framework::ILocalizationService* service = framework::Core::Localization();
    const auto report = [this](const framework::FormatException& error) {
        Log::ErrorFormat(label_ != nullptr ? label_->Context() : nullptr, 0,
                         "Incorrect parameters count ({0}) in label using translated string key "
                         "\"{1}\". FormatException message: {2}",
                         parameters.size(), localizedStringKey, error.Message());
    };
    if (useNonLocalizedTextInput) {
        // Without parameters the text skips the formatter, so braces in it stay as typed.
        if (parameters.empty()) {
            return nonLocalizedText;
        }
        try {
            return framework::Formatter::FormatTexts(nonLocalizedText, parameters);
        } catch (const framework::FormatException& error) {
            report(error);
            // After a format error the text is shown unformatted, placeholders included, rather
            // than left out; key mode below does the same by fetching the plain string.
            return nonLocalizedText;
        }
    }
    if (service == nullptr) {
        return localizedStringKey;
    }
    if (parameters.empty()) {
        return service->GetString(localizedStringKey);
    }
    try {
        return service->GetStringFormat(localizedStringKey, parameters);
    } catch (const framework::FormatException& error) {
        report(error);
        return service->GetString(localizedStringKey);
    }
}

// Also serves as the reorder callback while words are measured, so measured and shown text go
// through the same tag removal. The service pointer is not checked here: Update calls this only
// after it has found a service.
std::string LocalizedLabelController::ApplyBidiToText(std::string_view text) const {
    // Tags would be reversed and mirrored with the text around them, so a label that reads
    // them has them left out of right-to-left text.
    const bool tagged = label_ != nullptr && label_->SupportRichText() && RichText::HasTags(text);
    const std::string plain = tagged ? RichText::RemoveTags(text) : std::string();
    return framework::Core::Localization()->ApplyBiDi(tagged ? std::string_view(plain) : text);
}

// Starts from initialFont_ and not from the label's current font, so a label given a replacement
// for one language gets its own font back when the next language allows it. Key text is judged by
// the active language; direct text, unless it is set to use the language font, and text with no
// active language are judged by passing the text itself to ValidateText.
void LocalizedLabelController::ChooseFont(const std::string& visualText) {
    framework::ILocalizationService* service = framework::Core::Localization();
    const framework::ILanguage* active = service->ActiveLanguage();
    std::shared_ptr<ui::Font> chosen;
    if ((useNonLocalizedTextInput && !useLanguageFontForNonLocalized) || active == nullptr) {
        chosen = framework::FontUtility::ValidateText(initialFont_, visualText);
    } else {
        chosen = service->FontSupportsLanguage(initialFont_, active)
                     ? initialFont_
                     : framework::FontUtility::DefaultFont();
    }
    // A font already in place is not set again. The flag is written before SetFont, so a listener
    // that runs inside that call reads the new state.
    if (chosen != label_->Font()) {
        usingReplacementFont_ = chosen != initialFont_;
        label_->SetFont(chosen);
    }
}

float LocalizedLabelController::RealLineHeight(const ui::Font* font) const {
    if (font == nullptr) {
        return 0;
    }
    float offset = kDefaultLineHeightOffset;
    // The font configurations are reached through the concrete service; with another
    // implementation the cast gives null and the default offset stays.
    const auto* service = dynamic_cast<const LocalizationService*>(framework::Core::Localization());
    if (service != nullptr && service->ConfigNode()) {
        const auto& configurations = service->ConfigNode()->fontsConfiguration;
        auto found = std::find_if(
            configurations.begin(), configurations.end(),
            [font](const FontConfiguration& entry) { return entry.fontName == font->name(); });
        if (found != configurations.end()) {
            offset = found->lineHeightOffset;
        }
    }
    // With a line height of 20 the default offset gives 21, and an entry with lineHeightOffset 3
    // gives 23.
    return font->LineHeight() + offset;
}

void LocalizedLabelController::Update() {
    if (label_ == nullptr || !label_->IsActive() || initialFont_ == nullptr) {
        return;
    }
    // Initialize may have run before the service existed, so registration is tried again here.
    RegisterToLanguageChanges();
    framework::ILocalizationService* service = framework::Core::Localization();
    if (!framework::Core::IsInitialized() || service == nullptr) {
        WaitForFramework();
        return;
    }
    const framework::ILanguage* active = service->ActiveLanguage();
    const std::string culture = active != nullptr ? active->CultureInfo() : std::string();
    const framework::TextUtility::Culture cultureName =
        active != nullptr ? framework::TextUtility::Culture(culture) : std::nullopt;
    // Case is applied after formatting, so inserted parameter values change case with the rest.
    // Without an active language the casing gets no culture.
    const std::string logical =
        framework::TextUtility::ToCase(GetTranslatedString(), caseFormat, cultureName);

    // Decided on the formatted text, so one right-to-left parameter value is enough to turn it on.
    // The visual form serves the font choice and the glyph request, which need the shaped
    // characters. Layout takes the logical form, because breaking reordered text would put words
    // on the wrong lines.
    const bool rightToLeft = framework::TextUtility::IsAnyCharacterRightToLeft(logical);
    const std::string visual = rightToLeft ? ApplyBidiToText(logical) : logical;
    if (!visual.empty()) {
        ChooseFont(visual);
    }

    // Read after ChooseFont, which may just have replaced it; the metrics must come from the font
    // that is shown.
    const std::shared_ptr<ui::Font> font = label_->Font();
    const int fontSize = label_->FontSize();
    const ui::FontStyle style = label_->FontStyle();
    // A dynamic font has glyph data only for characters requested at this size and style, so the
    // request comes before measuring. On failure the pass logs the text and goes on.
    if (font != nullptr && font->dynamic() &&
        !font->RequestCharactersInTexture(visual, fontSize, style)) {
        Log::Error("Could not fetch characters in font. Requested string in next log.", 0,
                   label_->Context());
        Log::Error(visual, 0, label_->Context());
    }

    LabelMetrics metrics;
    metrics.hasFont = font != nullptr;
    metrics.maximumWidth = label_->MaximumWidth();
    metrics.maximumHeight = label_->MaximumHeight();
    metrics.fontPixelScale = label_->FontPixelScale();
    metrics.lineSpacing = label_->LineSpacing();
    metrics.labelFontSize = fontSize;
    if (font != nullptr) {
        ui::CharacterInfo space;
        // A font without a space glyph gives width 0.
        metrics.spaceWidth =
            font->GetCharacterInfo(U' ', space, fontSize, style) ? space.advance : 0;
        metrics.nativeFontSize = static_cast<float>(font->fontSize());
        metrics.realLineHeight = RealLineHeight(font.get());
    }

    // The spans view this controller's vectors, and the raw font pointer is kept alive by the
    // local shared_ptr during the pass. They are set anew before each Build because a change to a
    // vector can leave an old span dangling.
    LabelTextStructure::Settings& settings = structure_.settings;
    settings.font = font.get();
    settings.fontSize = fontSize;
    settings.style = style;
    settings.supportRichText = label_->SupportRichText();
    settings.spaceWidth = metrics.spaceWidth;
    settings.inclusiveSplit = inclusiveWordSplitChars;
    settings.exclusiveSplit = exclusiveWordSplitChars;
    settings.lineSeparators = linesSplitStrings;
    settings.reorder = [this](std::string_view text) { return ApplyBidiToText(text); };
    structure_.Build(logical, paragraph_);

    float scale = 1;
    const Paragraph* shown = &paragraph_;
    // Wrapping is tried only when the text is too big: a resize scale of 1 or more keeps the built
    // lines at scale 1, so text is never enlarged here. With 0.8, WrapText starts from 0.8, and
    // its scale and paragraph must be taken together.
    if (label_->Resize() && !logical.empty()) {
        const float initial = LabelFitting::GetResizeScale(paragraph_, metrics);
        if (initial < 1) {
            const LabelFitting::Result wrapped =
                fitting_.WrapText(paragraph_, initial, wrapMode, maxWrapLines, metrics);
            scale = wrapped.scale;
            shown = wrapped.paragraph;
        }
    }
    // Measured with factor 1 and not with scale, so the preferred size is that of the shown lines
    // before shrinking.
    const LabelFitting::Bounds bounds = LabelFitting::CalculateBounds(*shown, metrics, 1);
    preferredWidth_ = bounds.width;
    preferredHeight_ = bounds.height;

    std::string text = LabelTextStructure::BuildText(*shown);
    if (rightToLeft) {
        text = ApplyBidiToText(text);
    }
    // Updated comes last of the three calls, when scale, text and preferred size are all in place.
    label_->ApplyScale(scale);
    label_->SetText(std::move(text));
    label_->Updated();
    isDirty_ = false;
}

}  // namespace content
