#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace text {

// One glyph of a shaped run, in pixels at the size the run was shaped at. `cluster` is the byte
// offset in the run of the text the glyph draws.
struct ShapedGlyph {
    std::uint32_t glyphId = 0;
    std::uint32_t cluster = 0;
    float xAdvance = 0;
    float yAdvance = 0;
    float xOffset = 0;
    float yOffset = 0;
};

// Shapes a run of text with one font face through HarfBuzz: the glyphs a script needs when one
// glyph per character cannot draw it (Devanagari conjuncts and vowel signs, Thai marks stacked
// above and below their consonant). Layout keeps measuring with per-character advances; the
// drawing of such runs takes its glyphs and positions from here. Not shared between threads.
class TextShaper {
public:
    // Null when the file cannot be read as a font.
    static std::unique_ptr<TextShaper> Open(const std::filesystem::path& file, int faceIndex = 0);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Script and language are guessed from the text; the text is taken in drawing order, left
    // to right, as the label pipeline hands it over after reordering. Invalid UTF-8 is shaped
    // as replacement characters.
    std::vector<ShapedGlyph> Shape(std::string_view utf8, float pixelSize) const;

    // Whether drawing the text needs shaping: it holds characters of a script whose glyphs
    // combine or move (Devanagari, Bengali to Malayalam, Thai, Lao, Khmer, Myanmar) or combining
    // marks.
    static bool NeedsShaping(std::string_view utf8);

private:
    struct Impl;
    explicit TextShaper(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace text
