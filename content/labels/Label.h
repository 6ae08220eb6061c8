#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/labels/LocalizedLabelController.h"
#include "framework/text/ILabel.h"
#include "framework/utility/IContentContainer.h"
#include "platform/engine/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Text.h"

namespace content {

class ILocalizedLabel;

// The text of the game's screens: it shows a translation key with parameters, or a text given
// directly, as its LocalizedLabelController lays it out (translated, cased, reordered when it
// reads right to left, in a font that has its glyphs, wrapped and scaled to fit its rectangle).
// Writing its text as a plain Text does (SetText with a string, a wired "SetText") switches it
// to direct text; the key forms take a LocalizationKey. It lays itself out again on every
// change, on language switches, when its rectangle changes size and on each layout pass.
//
// Scene data gives the base Text's fields, "labelController" (the layout settings: key or
// direct text, parameters, wrap mode, line limit, case), "fitToTransform" and "defaultFontSize"
// (the unscaled size; without one, the base font size at the first enable).
class Label : public ui::Text,
              public framework::ILabel,
              public framework::IContentContainer<std::string>,
              public framework::IContentContainer<std::int32_t>,
              public framework::IContentContainer<float> {
public:
    LocalizedLabelController labelController;
    // Fit the text into the rectangle.
    bool fitToTransform = true;
    int defaultFontSize = 0;
    // Raised with the label when its layout replaces the font.
    engine::Event<ILocalizedLabel*> FontChanged;

    Label();
    ~Label() override;

    // Content.
    void SetText(const framework::LocalizationKey& key) override;
    void SetText(const framework::LocalizationKey& key,
                 std::span<const std::string> parameters) override;
    void SetText(const framework::LocalizationKey& key, std::string p1) override;
    void SetText(const framework::LocalizationKey& key, std::string p1, std::string p2) override;
    void SetText(const framework::LocalizationKey& key, std::string p1, std::string p2,
                 std::string p3) override;
    void SetTextDirectly(std::string text) override;
    void SetTextDirectly(std::string text, std::span<const std::string> parameters) override;
    void SetTextDirectly(std::string text, std::string p1) override;
    void SetTextDirectly(std::string text, std::string p1, std::string p2) override;
    void SetTextDirectly(std::string text, std::string p1, std::string p2, std::string p3) override;
    void SetParameter(int index, std::string value) override;
    void SetParameters(std::span<const std::string> parameters) override;
    void SetParameters(std::string p1) override;
    void SetParameters(std::string p1, std::string p2) override;
    void SetParameters(std::string p1, std::string p2, std::string p3) override;

    // The text property: what the label shows; writing it shows that text directly.
    void SetText(std::string value) override;
    // A new initial font: the layout starts again from it.
    void SetFont(std::shared_ptr<ui::Font> font) override;

    // Settings; a change lays the label out again.
    WrapMode Wrapping() const { return labelController.wrapMode; }
    void SetWrapping(WrapMode mode);
    bool UseNonLocalizedTextInput() const { return labelController.useNonLocalizedTextInput; }
    // Switches the mode without touching the key or the text.
    void SetUseNonLocalizedTextInput(bool value);
    const std::string& LocalizedStringKey() const { return labelController.localizedStringKey; }
    // Sets the key without switching to key mode.
    void SetLocalizedStringKey(std::string key);
    const std::string& LocaleKey() const { return LocalizedStringKey(); }
    void SetLocaleKey(std::string key) { SetLocalizedStringKey(std::move(key)); }
    const std::vector<std::string>& Parameters() const { return labelController.parameters; }
    // Replaces the whole list; always lays the label out again.
    void SetParameterList(std::vector<std::string> parameters);
    framework::TextCaseFormat CaseFormat() const { return labelController.caseFormat; }
    void SetCaseFormat(framework::TextCaseFormat format);
    bool AlwaysApplyBiDi() const { return labelController.alwaysApplyBiDi; }
    void SetAlwaysApplyBiDi(bool value);
    int DefaultFontSize() const { return defaultFontSize; }
    void SetDefaultFontSize(int size);

    // Strings, integers and floats: the shown text read as one, and a value shown directly.
    std::string GetContent(std::type_identity<std::string>) const override;
    void SetContent(std::string value) override;
    std::int32_t GetContent(std::type_identity<std::int32_t>) const override;
    void SetContent(std::int32_t value) override;
    float GetContent(std::type_identity<float>) const override;
    void SetContent(float value) override;

    // Runs once, at the first enable; true.
    bool Initialize();
    void Deinitialize();
    bool isInitialized() const { return isInitialized_; }
    // The rectangle's size the text is fitted into.
    engine::Vector2 size() const { return size_; }

    void OnEnable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    // Called after every layout; derived labels add to it.
    virtual void UpdatedInternal() {}

private:
    class Surface;
    friend class Surface;

    // A setting that changes lays the label out again; one set to what it already is does not.
    template <typename T, typename V>
    void Assign(T& setting, V&& value) {
        if (setting != value) {
            setting = std::forward<V>(value);
            labelController.MarkDirty();
        }
    }

    std::unique_ptr<Surface> surface_;
    bool isInitialized_ = false;
    engine::Vector2 size_;
};

}  // namespace content
