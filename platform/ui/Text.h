#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text drawn with a dynamic font. It measures itself with the font's glyph metrics: its
// preferred width is the widest line without wrapping, its preferred height that of the lines
// wrapped to its rectangle when wrapping is on. Scene data names the font ("font"); the
// engine's built-in font serves when none is named.
class Text : public Graphic, public ILayoutElement {
public:
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    virtual const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    // Null only when no font at all can be found.
    std::shared_ptr<Font> font() const;
    virtual void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    virtual void SetFontSize(int size);

    // The text as measured: rich-text tags left out when they are supported.
    std::string MeasuredText() const;
    // The lines the text breaks into at a width (only its own breaks without wrapping).
    std::vector<std::string> Lines(float width) const;
    float LineHeight() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void OnEnable() override;

protected:
    void Changed();

private:
    friend void RegisterUiTypes(engine::ComponentRegistry&);

    std::string text_;
    std::string fontName_;
    int fontSize_ = 14;
    mutable std::shared_ptr<Font> font_;
    // A name that could not be found is asked for once, not at every measurement.
    mutable bool fontMissing_ = false;
};

}  // namespace ui
