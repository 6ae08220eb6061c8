/*
 * Holds a text's content and font and measures them for layout. Setters mark the layout for
 * rebuild only when a value really changes. Measuring works on the text without its rich-text
 * tags: Lines splits it into paragraphs and wraps them, preferredHeight counts those lines, and
 * preferredWidth takes the widest paragraph unwrapped.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

// Length of a tag such as <b>, </i>, <color=#ff0000> or <size=20> starting at `at`, else 0.
std::size_t TagLength(const std::string& text, std::size_t at) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) {
        ++i;
    }
    // A name must follow "<" or "</" at once, so the "<" in "a < b" stays ordinary text.
    if (i == nameStart) {
        return 0;
    }
    if (i < text.size() && text[i] == '=') {
        while (i < text.size() && text[i] != '>' && text[i] != '<') {
            ++i;
        }
    }
    // Counts the brackets too: "<b>" gives 3 and "<size=20>" gives 9. The name is not checked
    // against known tags, and a tag that is never closed gives 0.
    return i < text.size() && text[i] == '>' ? i + 1 - at : 0;
}

}  // namespace

void Text::SetText(std::string value) {
    if (value != text_) {
        text_ = std::move(value);
        Changed();
    }
}

std::shared_ptr<Font> Text::font() const {
    // The font is looked up on first use, and a failed lookup is remembered so that measuring does
    // not repeat it on each call.
    if (!font_ && !fontMissing_) {
        font_ = fontName_.empty() ? FontLibrary::Builtin() : FontLibrary::Get(fontName_);
        fontMissing_ = font_ == nullptr;
    }
    return font_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font != font_) {
        font_ = std::move(font);
        // The name follows the font. Replacing a loaded font with null empties it, so the next
        // font() call falls back to the built-in one.
        fontName_ = font_ ? font_->name() : std::string();
        fontMissing_ = false;
        Changed();
    }
}

void Text::SetFontSize(int size) {
    if (size != fontSize_) {
        fontSize_ = size;
        Changed();
    }
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Changed();
}

void Text::Changed() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::string Text::MeasuredText() const {
    const std::string& raw = text();
    if (!supportRichText || raw.find('<') == std::string::npos) {
        return raw;
    }
    std::string plain;
    plain.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t tag = raw[i] == '<' ? TagLength(raw, i) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            // A "<" that starts no tag is kept like any other character.
            plain.push_back(raw[i++]);
        }
    }
    return plain;
}

float Text::LineHeight() const {
    const auto f = font();
    return f ? f->LineHeight(fontSize_) * lineSpacing : 0;
}

std::vector<std::string> Text::Lines(float width) const {
    std::vector<std::string> lines;
    const auto f = font();
    const std::string plain = MeasuredText();
    // Without a font nothing can be measured, so paragraphs are left whole.
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && f != nullptr;
    std::size_t start = 0;
    // The bound is inclusive so that empty text still gives one line and a trailing newline adds
    // an empty one; the last paragraph sets `start` to size + 1, which ends the loop.
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) {
            end = plain.size();
        }
        std::string paragraph = plain.substr(start, end - start);
        if (!wrap) {
            lines.push_back(std::move(paragraph));
        } else {
            // Greedy breaking at spaces; a word wider than the line stays whole.
            std::string line;
            std::size_t i = 0;
            while (i <= paragraph.size()) {
                std::size_t next = paragraph.find(' ', i);
                if (next == std::string::npos) {
                    next = paragraph.size();
                }
                const std::string word = paragraph.substr(i, next - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // At 10 units a character and width 50, "aa bb cc" first keeps "aa bb", exactly
                // 50, then breaks before "cc". The check for an empty line lets an overlong word
                // stand alone without an empty line before it.
                if (!line.empty() && f->MeasureWidth(candidate, fontSize_) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = next + 1;
            }
            // The last line is still unpushed when the words run out.
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

float Text::preferredWidth() const {
    const auto f = font();
    if (!f) {
        return 0;
    }
    float widest = 0;
    const std::string plain = MeasuredText();
    std::size_t start = 0;
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) {
            end = plain.size();
        }
        // Views into `plain` avoid copying each paragraph; `plain` must therefore outlive the
        // loop.
        widest = std::max(
            widest, f->MeasureWidth(std::string_view(plain).substr(start, end - start), fontSize_));
        start = end + 1;
    }
    return widest;
}

float Text::preferredHeight() const {
    // Depends on the element's current width, so the width has to be settled before the height is
    // asked for. Three lines of height 24 give 72; without a font the line height, and so the
    // result, is 0.
    return static_cast<float>(Lines(rectTransform().size().x).size()) * LineHeight();
}

}  // namespace ui
