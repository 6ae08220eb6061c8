/*
 * Puts a text on screen by way of a controller: the public setters store keys, texts, parameters
 * and settings in labelController, which works on the label through the private Surface. Through
 * it the layout reads the box, font and unscaled size, and writes the finished text, font and
 * scaled size into the base ui::Text. Surface calls the base's setters by their qualified names,
 * as Label's own would feed the output back in as new input.
 */
#include "content/labels/Label.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "content/labels/ILocalizedLabel.h"
#include "framework/logging/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Localization.Label">;

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole of `shown` as a number, with an optional leading '+'; 0 when it is anything else.
template <typename T>
T WholeNumberOr0(std::string_view shown) {
    T value = 0;
    const char* begin = shown.data();
    const char* end = begin + shown.size();
    // from_chars takes a minus sign but no plus, so a plus is stepped over first.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Leftover characters fail the stop == end test, so "12 m" gives 0 and not 12; a number
    // outside T's range gives 0 as well.
    return begin != end && error == std::errc() && stop == end ? value : 0;
}

}  // namespace

// The label as its layout sees it. Kept apart from the label's own members, whose names
// (SetText, SetFont, FontSize) mean what a plain Text means by them.
class Label::Surface final : public ILocalizedLabel {
public:
    explicit Surface(Label& label) : label_(label) {}

    engine::Event<ILocalizedLabel*>& FontChanged() override { return label_.FontChanged; }
    float MaximumWidth() const override { return label_.size_.x; }
    float MaximumHeight() const override { return label_.size_.y; }
    float LineSpacing() const override { return label_.lineSpacing; }
    int FontSize() const override { return label_.defaultFontSize; }
    bool Resize() const override { return label_.fitToTransform; }
    bool IsActive() const override { return label_.isActiveAndEnabled(); }
    bool SupportRichText() const override { return label_.supportRichText; }
    bool AlwaysApplyBiDi() const override { return label_.labelController.alwaysApplyBiDi; }
    void SetAlwaysApplyBiDi(bool value) override { label_.SetAlwaysApplyBiDi(value); }
    std::shared_ptr<ui::Font> Font() const override { return label_.font(); }
    void SetFont(std::shared_ptr<ui::Font> font) override {
        // Raised before the base takes the new font, so a listener that asks the label for its
        // font still gets the old one.
        if (font != label_.font()) {
            label_.FontChanged.Raise(this);
        }
        label_.ui::Text::SetFont(std::move(font));
    }
    ui::FontStyle FontStyle() const override { return label_.fontStyle; }
    engine::GameObject* Context() const override { return &label_.gameObject(); }
    float FontPixelScale() const override { return 1; }
    void ApplyScale(float scale) override {
        // The scale is a fraction of the label's size; anything else (not a number, infinite,
        // negative) must not reach the integer conversion.
        if (std::isnan(scale)) {
            scale = 1;
        }
        // A value that is not a number would pass through clamp unchanged, hence the test before
        // it.
        scale = std::clamp(scale, 0.0f, 1.0f);
        // Rounded down so that the text can't come out larger than the scale asks for: 0.5 of size
        // 25 gives 12.
        label_.ui::Text::SetFontSize(
            static_cast<int>(std::floor(scale * static_cast<float>(label_.defaultFontSize))));
    }
    void SetText(std::string text) override { label_.ui::Text::SetText(std::move(text)); }
    void Updated() override { label_.UpdatedInternal(); }

private:
    Label& label_;
};

Label::Label() : surface_(std::make_unique<Surface>(*this)) {
    supportRichText = false;
    raycastTarget = false;
}

// Defined here because unique_ptr needs the complete Surface to delete it, and the header only
// declares that class.
Label::~Label() = default;

void Label::SetText(const framework::LocalizationKey& key) {
    labelController.SetText(key.value);
}
void Label::SetText(const framework::LocalizationKey& key,
                    std::span<const std::string> parameters) {
    labelController.SetText(key.value, parameters);
}
void Label::SetText(const framework::LocalizationKey& key, std::string p1) {
    labelController.SetText(key.value, std::move(p1));
}
void Label::SetText(const framework::LocalizationKey& key, std::string p1, std::string p2) {
    labelController.SetText(key.value, std::move(p1), std::move(p2));
}
void Label::SetText(const framework::LocalizationKey& key, std::string p1, std::string p2,
                    std::string p3) {
    labelController.SetText(key.value, std::move(p1), std::move(p2), std::move(p3));
}
void Label::SetTextDirectly(std::string text) {
    labelController.SetNonLocalizedText(text);
}
void Label::SetTextDirectly(std::string text, std::span<const std::string> parameters) {
    labelController.SetNonLocalizedText(text, parameters);
}
void Label::SetTextDirectly(std::string text, std::string p1) {
    labelController.SetNonLocalizedText(text, std::move(p1));
}
void Label::SetTextDirectly(std::string text, std::string p1, std::string p2) {
    labelController.SetNonLocalizedText(text, std::move(p1), std::move(p2));
}
void Label::SetTextDirectly(std::string text, std::string p1, std::string p2, std::string p3) {
    labelController.SetNonLocalizedText(text, std::move(p1), std::move(p2), std::move(p3));
}
void Label::SetParameter(int index, std::string value) {
    labelController.SetParameterValue(index, std::move(value));
}
void Label::SetParameters(std::span<const std::string> parameters) {
    labelController.SetParameters(parameters);
}
void Label::SetParameters(std::string p1) {
    labelController.SetParameters(std::move(p1));
}
void Label::SetParameters(std::string p1, std::string p2) {
    labelController.SetParameters(std::move(p1), std::move(p2));
}
void Label::SetParameters(std::string p1, std::string p2, std::string p3) {
    labelController.SetParameters(std::move(p1), std::move(p2), std::move(p3));
}

// Overrides the base's setter, so code that treats the label as a plain Text reaches the
// controller too. Written straight to the base, the text would be replaced by whatever the next
// layout writes.
void Label::SetText(std::string value) {
    labelController.SetNonLocalizedText(value);
}

void Label::SetFont(std::shared_ptr<ui::Font> value) {
    if (value == font()) {
        return;
    }
    ui::Text::SetFont(value);
    labelController.SetInitialFont(std::move(value));
    labelController.MarkDirty();
}

void Label::SetWrapping(WrapMode mode) {
    Assign(labelController.wrapMode, mode);
}

void Label::SetUseNonLocalizedTextInput(bool value) {
    Assign(labelController.useNonLocalizedTextInput, value);
}

void Label::SetLocalizedStringKey(std::string key) {
    Assign(labelController.localizedStringKey, std::move(key));
}

void Label::SetParameterList(std::vector<std::string> parameters) {
    labelController.parameters = std::move(parameters);
    labelController.MarkDirty();
}

void Label::SetCaseFormat(framework::TextCaseFormat format) {
    Assign(labelController.caseFormat, format);
}

// Reached from the layout as well, through Surface; the comparison in Assign keeps a repeated
// value from marking the label dirty again.
void Label::SetAlwaysApplyBiDi(bool value) {
    Assign(labelController.alwaysApplyBiDi, value);
}

void Label::SetDefaultFontSize(int size) {
    Assign(defaultFontSize, size);
}

// Reads the base Text, so the result is what the layout last wrote through Surface, not the key or
// the text that was given to it.
std::string Label::GetContent(std::type_identity<std::string>) const {
    return text();
}

void Label::SetContent(std::string value) {
    SetTextDirectly(std::move(value));
}

std::int32_t Label::GetContent(std::type_identity<std::int32_t>) const {
    return WholeNumberOr0<std::int32_t>(Trimmed(text()));
}

void Label::SetContent(std::int32_t value) {
    SetTextDirectly(std::to_string(value));
}

float Label::GetContent(std::type_identity<float>) const {
    // Any number style of the invariant culture: a sign, group separators, an exponent.
    std::string shown = Trimmed(text());
    // Commas go wherever they stand: "1,234.5" reads as 1234.5 and "1,2" as 12.
    std::erase(shown, ',');
    return WholeNumberOr0<float>(shown);
}

void Label::SetContent(float value) {
    // The shortest text that reads back as the same number, in the invariant culture.
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end. 0.1f
    // shows as "0.1", where std::to_string would give "0.100000".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetTextDirectly(error == std::errc() ? std::string(buffer, end) : std::string("0"));
}

// The controller is handed the surface last, since from then on it may read the font size and the
// box that are settled before.
bool Label::Initialize() {
    if (isInitialized_) {
        return true;
    }
    if (font() == nullptr) {
        Log::ErrorFormat(&gameObject(), 0,
                         "Font is missing on label \"{0}\"! Please set default font in the "
                         "inspector.",
                         gameObject().name());
    }
    if (defaultFontSize <= 0) {
        defaultFontSize = fontSize();
    }
    size_ = rectTransform().size();
    // The layout breaks lines and scales the text itself. Wrapping, cutting or best-fit sizing by
    // the base Text would work a second time on the finished result.
    if (fitToTransform) {
        horizontalOverflow = ui::HorizontalWrapMode::Overflow;
        verticalOverflow = ui::VerticalWrapMode::Overflow;
        resizeTextForBestFit = false;
    }
    labelController.Initialize(surface_.get());
    isInitialized_ = true;
    return true;
}

void Label::Deinitialize() {
    if (isInitialized_) {
        labelController.Deinitialize();
        isInitialized_ = false;
    }
}

// Initialize does its work only when the label isn't initialized yet; UpdateIfDirty then picks up
// changes made while the label was disabled.
void Label::OnEnable() {
    ui::Text::OnEnable();
    Initialize();
    labelController.UpdateIfDirty();
}

void Label::OnDestroy() {
    ui::Text::OnDestroy();
    Deinitialize();
}

// Surface reports the copy in size_, not the live rectangle, so a resize that didn't refresh it
// would leave the text fitted to the old box.
void Label::OnRectTransformDimensionsChange() {
    ui::Text::OnRectTransformDimensionsChange();
    if (font() != nullptr) {
        size_ = rectTransform().size();
        labelController.MarkDirty();
    }
}

void Label::CalculateLayoutInputHorizontal() {
    ui::Text::CalculateLayoutInputHorizontal();
    // The controller gets its surface in Initialize, so a layout pass that comes earlier has
    // nothing to mark.
    if (fitToTransform && isInitialized_) {
        labelController.MarkDirty();
    }
}

void Label::CalculateLayoutInputVertical() {
    ui::Text::CalculateLayoutInputVertical();
    if (fitToTransform && isInitialized_) {
        labelController.MarkDirty();
    }
}

// With fitting on, the base measures a text that may already be wrapped and scaled down, so the
// controller's width counts when it is larger.
float Label::preferredWidth() const {
    const float base = ui::Text::preferredWidth();
    return fitToTransform ? std::max(labelController.PreferredWidth(), base) : base;
}

float Label::preferredHeight() const {
    const float base = ui::Text::preferredHeight();
    return fitToTransform ? std::max(labelController.PreferredHeight(), base) : base;
}

}  // namespace content
