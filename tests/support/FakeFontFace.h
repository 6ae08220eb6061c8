#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/FontFace.h"

namespace support {

// A face that has exactly the characters it is given (each 500 units wide) and nothing else.
class FakeFontFace final : public ui::IFontFace {
public:
    explicit FakeFontFace(std::u32string characters) : characters_(std::move(characters)) {}

    std::string familyName() const override { return "Fake"; }
    float unitsPerEm() const override { return 1000; }
    float ascender() const override { return 800; }
    float descender() const override { return -200; }
    float lineGap() const override { return 1200; }
    bool hasKerning() const override { return false; }
    bool Glyph(char32_t character, ui::GlyphMetrics& metrics) override {
        if (characters_.find(character) == std::u32string::npos) {
            return false;
        }
        metrics = {500, 0, 500, 0, 700};
        return true;
    }
    float Kerning(char32_t, char32_t) override { return 0; }

private:
    std::u32string characters_;
};

// A font named `name` with the given characters.
inline std::shared_ptr<ui::Font> FakeFont(std::string name, std::u32string characters) {
    return std::make_shared<ui::Font>(std::move(name),
                                      std::make_unique<FakeFontFace>(std::move(characters)));
}

}  // namespace support

namespace support {

// A face in which every character is 500 units wide in a 1000-unit em and lines are 1000 units
// apart, so at 20 px every glyph and the space are 10 px and a line is 20 px; directional
// marks take no room, as in real fonts.
class FixedMetricsFace final : public ui::IFontFace {
public:
    std::string familyName() const override { return "Fixed"; }
    float unitsPerEm() const override { return 1000; }
    float ascender() const override { return 800; }
    float descender() const override { return -200; }
    float lineGap() const override { return 1000; }
    bool hasKerning() const override { return false; }
    bool Glyph(char32_t character, ui::GlyphMetrics& metrics) override {
        const bool mark = character == 0x200E || character == 0x200F;
        metrics = {mark ? 0.0f : 500.0f, 0, mark ? 0.0f : 500.0f, 0, mark ? 0.0f : 700.0f};
        return true;
    }
    float Kerning(char32_t, char32_t) override { return 0; }
};

// The fixed-metrics font at its own size of 20 px.
inline std::shared_ptr<ui::Font> FixedFont(std::string name = "Fixed") {
    return std::make_shared<ui::Font>(std::move(name), std::make_unique<FixedMetricsFace>(), 20);
}

}  // namespace support
