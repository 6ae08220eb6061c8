#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct UBiDi;

namespace text {

// Unicode bidirectional classes (UAX #9), in ICU's order.
enum class BidiClass {
    L,
    R,
    EN,
    ES,
    ET,
    AN,
    CS,
    B,
    S,
    WS,
    ON,
    LRE,
    LRO,
    AL,
    RLE,
    RLO,
    PDF,
    NSM,
    BN,
    FSI,
    LRI,
    RLI,
    PDI
};

// Turns logical text into the order in which it is drawn, paragraph by paragraph (the Unicode
// Bidirectional Algorithm, with mirrored brackets): each paragraph takes its direction from its
// first strong character, so a leading U+200F makes it right to left. Arabic letters are shaped
// into their joined presentation forms (lam-alef pairs into their ligatures) before reordering.
// Before shaping, each paragraph is normalised with two replaceable maps: every UTF-16 unit
// with a decomposition is replaced by it, then the longest sequence found in the composition
// map is replaced by its character, so text that arrives already shaped or decomposed is shaped
// the same way as plain letters. Directional marks stay in the result (they take no room), and
// combining marks stay after their base character. Both maps start empty. One object per
// owner; not shared between threads.
class BidiReorderer {
public:
    using DecompositionMap = std::map<char16_t, std::u16string>;
    using CompositionMap = std::map<std::u16string, char16_t, std::less<>>;

    BidiReorderer();

    static BidiClass GetBidiClass(char32_t character);

    DecompositionMap& decompositionMap() { return decomposition_; }
    void SetCompositionMap(CompositionMap map);
    const CompositionMap& compositionMap() const { return composition_; }

    // Paragraphs end at "\n", "\r\n" or "\r"; the separators are kept in place. Invalid UTF-8
    // becomes U+FFFD.
    std::string LogicalToVisual(std::string_view utf8) const;

private:
    // Each step writes into a buffer of its own, kept from one text to the next.
    std::u16string_view Normalise(std::u16string_view paragraph) const;
    std::u16string_view Shape(std::u16string_view text) const;
    void AppendReordered(std::u16string_view paragraph, std::u16string& out) const;

    DecompositionMap decomposition_;
    CompositionMap composition_;
    std::size_t longestComposition_ = 0;
    // The first units of the composition map's sequences.
    std::u16string compositionStarts_;
    // The reordering state and the steps' buffers, kept from one text to the next.
    std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi_;
    mutable std::u16string decoded_;
    mutable std::u16string decomposed_;
    mutable std::u16string composed_;
    mutable std::u16string shaped_;
    mutable std::u16string visual_;
};

}  // namespace text
