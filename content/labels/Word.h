#pragma once

#include <string>
#include <vector>

namespace content {

// One measured unit of a label's text: a word as it stands in the logical text (tags
// included), or a line break.
struct Word {
    std::string rawLogicalString;
    // The raw string has a character that is not white space; only such words take room.
    bool isNonWhitespace = false;
    // Glyph advances of the measured form, in pixels at the label's font size.
    int advance = 0;
    bool isNewLine = false;
    // The tallest glyph of the measured form, in pixels.
    int maxHeight = 0;
    // The word ended at a space-like split character or at the end of its line, so a space
    // goes before it when it does not start a line.
    bool appendSpace = false;

    // Every line break of every paragraph is this one word.
    static const Word NewLine;
};

// A text as words, line breaks included. The words are not owned: they live as long as the
// layout that measured them.
struct Paragraph {
    std::vector<const Word*> words;
    int lines = 0;
    int longestLineLength = 0;  // pixels
    int longestWordLength = 0;  // pixels
};

}  // namespace content
