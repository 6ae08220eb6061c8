#pragma once

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/FontFace.h"

namespace engine {
class GameObject;
}
namespace ui {
class Font;
}

namespace content {

// What the label layout needs of the label it serves: its box, font and size settings, and
// where the result goes. Sizes are the label's own, unscaled.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;

    // Raised with the label when the layout replaces its font.
    virtual engine::Event<ILocalizedLabel*>& FontChanged() = 0;
    virtual float MaximumWidth() const = 0;
    virtual float MaximumHeight() const = 0;
    virtual float LineSpacing() const = 0;
    virtual int FontSize() const = 0;
    // Fit the text into the box.
    virtual bool Resize() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool SupportRichText() const = 0;
    virtual bool AlwaysApplyBiDi() const = 0;
    virtual void SetAlwaysApplyBiDi(bool value) = 0;
    virtual std::shared_ptr<ui::Font> Font() const = 0;
    virtual void SetFont(std::shared_ptr<ui::Font> font) = 0;
    virtual ui::FontStyle FontStyle() const = 0;
    // The label's scene object, for messages about it.
    virtual engine::GameObject* Context() const = 0;
    virtual float FontPixelScale() const = 0;
    // Shows the text at `scale` times the label's font size.
    virtual void ApplyScale(float scale) = 0;
    // Shows the finished text.
    virtual void SetText(std::string text) = 0;
    virtual void Updated() = 0;
};

}  // namespace content
