/*
 * Turns a text into measured words, and words back into text. Build cuts the text into lines and
 * the lines into words, measures the words in the font and fills a paragraph with pointers to
 * them; fitting copies those pointers with added breaks, and BuildText joins the outcome into one
 * string. The words live in store_, which the next Build clears, so paragraphs from an earlier
 * Build, and wrapped ones made from them, must not be used after it.
 */
#include "content/labels/LabelTextStructure.h"

#include <algorithm>

#include "content/labels/RichText.h"
#include "framework/text/TextUtility.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace content {

namespace {

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool HasNonWhiteSpace(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!IsWhiteSpace(ui::NextCodePoint(text, at))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// One shared break that belongs to no paragraph, so breaks added while wrapping need no storage of
// their own.
const Word Word::NewLine = [] {
    Word word;
    word.isNewLine = true;
    return word;
}();

bool LabelTextStructure::IsInclusive(char32_t c) const {
    return std::find(settings.inclusiveSplit.begin(), settings.inclusiveSplit.end(), c) !=
           settings.inclusiveSplit.end();
}

bool LabelTextStructure::IsExclusive(char32_t c) const {
    return std::find(settings.exclusiveSplit.begin(), settings.exclusiveSplit.end(), c) !=
           settings.exclusiveSplit.end();
}

// Jumps to bytes that can start a separator and tries the separators in list order. The first
// match wins, so "\r\n" has to come before "\r", or its "\n" is left over for the next line. A
// text without separators, even an empty one, still gives one line.
std::vector<std::string_view> LabelTextStructure::SplitLines(std::string_view text) const {
    std::vector<std::string_view> lines;
    std::string firsts;
    for (const std::string& separator : settings.lineSeparators) {
        if (!separator.empty() && firsts.find(separator.front()) == std::string::npos) {
            firsts += separator.front();
        }
    }
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(firsts); at < text.size();) {
        std::size_t matched = 0;
        for (const std::string& separator : settings.lineSeparators) {
            if (!separator.empty() && text.substr(at, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        }
        if (matched > 0) {
            lines.push_back(text.substr(start, at - start));
            at += matched;
            start = at;
        } else {
            ++at;
        }
        at = text.find_first_of(firsts, at);
    }
    lines.push_back(text.substr(start));
    return lines;
}

Word LabelTextStructure::Measure(std::string raw, bool appendSpace) const {
    Word word;
    word.appendSpace = appendSpace;
    word.isNonWhitespace = HasNonWhiteSpace(raw);
    if (word.isNonWhitespace && settings.font != nullptr) {
        // Only a copy is changed for measuring: tags take no room, and right-to-left text is
        // measured in its reordered form. The word itself keeps the tags and the logical order.
        std::string measured = settings.supportRichText && raw.find('<') != std::string::npos
                                   ? RichText::RemoveTags(raw)
                                   : raw;
        if (settings.reorder && framework::TextUtility::IsAnyCharacterRightToLeft(measured)) {
            measured = settings.reorder(measured);
        }
        ui::CharacterInfo info;
        for (std::size_t at = 0; at < measured.size();) {
            // A character for which the font gives no information adds no width.
            if (settings.font->GetCharacterInfo(ui::NextCodePoint(measured, at), info,
                                                settings.fontSize, settings.style)) {
                word.advance += info.advance;
                word.maxHeight = std::max(word.maxHeight, info.glyphHeight());
            }
        }
    }
    word.rawLogicalString = std::move(raw);
    return word;
}

void LabelTextStructure::Build(std::string_view text, Paragraph& paragraph) {
    store_.clear();
    const std::vector<std::string_view> lines = SplitLines(text);
    paragraph.words.clear();
    paragraph.lines = static_cast<int>(lines.size());
    paragraph.longestLineLength = 0;
    paragraph.longestWordLength = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            store_.push_back(Word::NewLine);
        }
        const std::string_view line = lines[index];
        const std::size_t first = store_.size();
        std::size_t start = 0;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t here = at;
            const char32_t c = ui::NextCodePoint(line, at);
            // An inclusive split character stays at the end of its word, an exclusive one is
            // dropped. With '-' inclusive and ' ' exclusive, "a well-known" gives "a", "well-" and
            // "known", of which only "well-" has appendSpace false.
            if (IsInclusive(c)) {
                store_.push_back(Measure(std::string(line.substr(start, at - start)), false));
                start = at;
            } else if (IsExclusive(c)) {
                // Nothing lies between two exclusive characters in a row, so they make no empty
                // word.
                if (here > start) {
                    store_.push_back(Measure(std::string(line.substr(start, here - start)), true));
                }
                start = at;
            } else if (at >= line.size()) {
                store_.push_back(Measure(std::string(line.substr(start)), true));
            }
        }
        int width = 0;
        for (std::size_t w = first; w < store_.size(); ++w) {
            width += store_[w].advance;
        }
        const auto count = static_cast<int>(store_.size() - first);
        // Words of 40, 50 and 30 with spaces of 5 make 130. An empty line has count 0, and the max
        // below drops its negative width.
        width += settings.spaceWidth * (count - 1);
        paragraph.longestLineLength = std::max(paragraph.longestLineLength, width);
    }
    paragraph.words.reserve(store_.size());
    // Pointers are taken only now that store_ has stopped growing, since adding a word may move
    // the others.
    for (const Word& word : store_) {
        if (word.isNewLine) {
            paragraph.words.push_back(&Word::NewLine);
        } else {
            paragraph.words.push_back(&word);
            paragraph.longestWordLength = std::max(paragraph.longestWordLength, word.advance);
        }
    }
}

std::string LabelTextStructure::BuildText(const Paragraph& paragraph) {
    const bool rightToLeft =
        !paragraph.words.empty() && !paragraph.words.front()->isNewLine &&
        framework::TextUtility::IsCharacterRAndAlCat(paragraph.words.front()->rawLogicalString, 0);
    std::string text;
    bool lineStart = true;
    for (const Word* word : paragraph.words) {
        if (word->isNewLine) {
            text += '\n';
            // U+200F is the invisible right-to-left mark. It gives the paragraph's direction to a
            // new line that opens with a digit or a Latin letter; the first line already opens
            // with a right-to-left character and needs none.
            if (rightToLeft) {
                text += "\u200F";
            }
            lineStart = true;
            continue;
        }
        if (!lineStart && word->appendSpace) {
            text += ' ';
        }
        text += word->rawLogicalString;
        lineStart = false;
    }
    return text;
}

}  // namespace content
