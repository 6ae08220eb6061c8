#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/labels/Word.h"
#include "platform/ui/FontFace.h"

namespace ui {
class Font;
}

namespace content {

// Turns a label's logical text into words and line breaks, measured once with the label's font,
// and back into the text a label shows.
//
// Lines end at the line separators. Inside a line, an exclusive split character ends the word
// before it and is dropped (so repeated spaces make no empty words); an inclusive one ends the
// word it belongs to (an ideographic comma stays with the word before it). Measuring takes each
// glyph's advance at the label's size and style: rich-text tags are left out when the label
// reads them, and a word with right-to-left characters is measured in its reordered, shaped
// form.
class LabelTextStructure {
public:
    struct Settings {
        const ui::Font* font = nullptr;
        int fontSize = 0;
        ui::FontStyle style = ui::FontStyle::Normal;
        bool supportRichText = false;
        int spaceWidth = 0;
        std::span<const char16_t> inclusiveSplit;
        std::span<const char16_t> exclusiveSplit;
        std::span<const std::string> lineSeparators;
        // The reordered, shaped form of a right-to-left text.
        std::function<std::string(std::string_view)> reorder;
    };

    // Set before each build.
    Settings settings;

    // Builds the paragraph of `text`; its words live in this object until the next build.
    void Build(std::string_view text, Paragraph& paragraph);
    // A word of the given raw text, measured.
    Word Measure(std::string raw, bool appendSpace) const;

    // The text of a paragraph: words joined by single spaces where a word's own flag asks for
    // one, and a line break per break. A text that starts right to left gets U+200F after each
    // break, so every line keeps that direction when it is reordered on its own.
    static std::string BuildText(const Paragraph& paragraph);

private:
    bool IsInclusive(char32_t c) const;
    bool IsExclusive(char32_t c) const;
    std::vector<std::string_view> SplitLines(std::string_view text) const;

    // Measured words, in order; a line break is marked by a word with only isNewLine set.
    std::vector<Word> store_;
};

}  // namespace content
