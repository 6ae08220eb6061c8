/*
 * Turns UTF-8 text from reading order into drawing order. LogicalToVisual decodes to UTF-16, cuts
 * at line breaks, sends each paragraph through Normalise, Shape and AppendReordered, gathers the
 * results in visual_ and encodes them back. The steps hand on views into the object's mutable
 * buffers, so a result holds only until its buffer is next written, and even const calls change
 * shared state. A paragraph that cannot be shaped or reordered goes on without that step.
 */
#include "platform/text/BidiReorderer.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace text {

namespace {

// Looks at single UTF-16 units, which is enough because the four ranges lie in the basic plane and
// hold no surrogates.
bool HasArabic(std::u16string_view text) {
    for (char16_t unit : text) {
        if ((unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) ||
            (unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF)) {
            return true;
        }
    }
    return false;
}

// GetBidiClass casts ICU's value straight to BidiClass, so the two enums must agree in order. An
// entry added or dropped before AL (13) or PDI (22) stops the build here.
static_assert(static_cast<int>(BidiClass::AL) == U_RIGHT_TO_LEFT_ARABIC);
static_assert(static_cast<int>(BidiClass::PDI) == U_POP_DIRECTIONAL_ISOLATE);

}  // namespace

BidiClass BidiReorderer::GetBidiClass(char32_t character) {
    return static_cast<BidiClass>(u_charDirection(static_cast<UChar32>(character)));
}

BidiReorderer::BidiReorderer() : bidi_(ubidi_open(), ubidi_close) {}

// Takes over the map and rebuilds the two values derived from it. Callers get only const access to
// the stored map, so these cannot fall out of step with it.
void BidiReorderer::SetCompositionMap(CompositionMap map) {
    composition_ = std::move(map);
    longestComposition_ = 0;
    compositionStarts_.clear();
    for (const auto& [sequence, unused] : composition_) {
        longestComposition_ = std::max(longestComposition_, sequence.size());
        // Each first unit is kept once: sequences "ab", "ac" and "bd" give the starts "ab".
        if (!sequence.empty() &&
            compositionStarts_.find(sequence.front()) == std::u16string::npos) {
            compositionStarts_ += sequence.front();
        }
    }
}

// Returns a view into decomposed_ when nothing can compose, otherwise into composed_. The next
// call overwrites both.
std::u16string_view BidiReorderer::Normalise(std::u16string_view paragraph) const {
    decomposed_.clear();
    // Most units lie outside the map's range (it holds presentation forms); those need no search.
    const char16_t low = decomposition_.empty() ? u'\xFFFF' : decomposition_.begin()->first;
    // With an empty map low is above high, so no unit passes the range test. The bounds are read
    // on each call because decompositionMap() lets callers edit the map at any time.
    const char16_t high = decomposition_.empty() ? u'\0' : decomposition_.rbegin()->first;
    for (char16_t unit : paragraph) {
        auto found = unit >= low && unit <= high ? decomposition_.find(unit) : decomposition_.end();
        if (found != decomposition_.end()) {
            decomposed_ += found->second;
        } else {
            decomposed_ += unit;
        }
    }
    if (compositionStarts_.empty() ||
        decomposed_.find_first_of(compositionStarts_) == std::u16string::npos) {
        return decomposed_;
    }
    composed_.clear();
    const std::u16string_view source(decomposed_);
    for (std::size_t at = 0; at < source.size();) {
        std::size_t taken = 0;
        const bool starts = compositionStarts_.find(source[at]) != std::u16string::npos;
        // Tries the longest candidate first, cut to what is left of the text. With "ab" and "abc"
        // in the map, "abcd" takes "abc" and goes on at "d". Sequences of a single unit never
        // match, since the length stops at 2.
        for (std::size_t length = starts ? std::min(longestComposition_, source.size() - at) : 0;
             length >= 2 && taken == 0; --length) {
            if (auto found = composition_.find(source.substr(at, length));
                found != composition_.end()) {
                composed_ += found->second;
                taken = length;
            }
        }
        if (taken == 0) {
            composed_ += source[at];
            taken = 1;
        }
        // Moves past the whole match, so a composed character is not itself joined with what
        // follows.
        at += taken;
    }
    return composed_;
}

// Returns the input view itself when there is nothing to shape or ICU fails, otherwise a view into
// shaped_.
std::u16string_view BidiReorderer::Shape(std::u16string_view text) const {
    if (!HasArabic(text)) {
        return text;
    }
    const uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    const auto length = static_cast<int32_t>(text.size());
    // Ligatures only shrink a text; room for twice its length spares the measuring pass.
    shaped_.resize(text.size() * 2);
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = u_shapeArabic(text.data(), length, shaped_.data(),
                                    static_cast<int32_t>(shaped_.size()), options, &status);
    // On overflow ICU reports the length it needs, which sizes the second try. The status must be
    // cleared first, because ICU functions do nothing when handed a failure.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        shaped_.resize(static_cast<std::size_t>(written));
        status = U_ZERO_ERROR;
        written = u_shapeArabic(text.data(), length, shaped_.data(), written, options, &status);
    }
    if (U_FAILURE(status)) {
        return text;
    }
    // The buffer is usually longer than the result, so only the written part is handed on.
    return std::u16string_view(shaped_).substr(0, static_cast<std::size_t>(written));
}

namespace {

// A paragraph of right-to-left letters and their marks only (a word of Arabic or Hebrew) is all
// one right-to-left run: its visual order is its letters reversed, each mark still after its
// letter, and nothing in it mirrors. That is what the full algorithm gives, without its set-up.
bool AppendReversedRun(std::u16string_view paragraph, std::u16string& out) {
    // The whole paragraph is checked before anything is appended, so a false return leaves `out`
    // untouched for the full algorithm. The paragraph must not be empty, as front() is read below.
    for (char16_t unit : paragraph) {
        const UCharDirection direction = u_charDirection(unit);
        if (U16_IS_SURROGATE(unit) ||
            (direction != U_RIGHT_TO_LEFT && direction != U_RIGHT_TO_LEFT_ARABIC &&
             direction != U_DIR_NON_SPACING_MARK)) {
            return false;
        }
    }
    if (u_charDirection(paragraph.front()) == U_DIR_NON_SPACING_MARK) {
        return false;
    }
    // Walks back from the end, stepping over marks to reach their letter, and copies letter and
    // marks together. Letters A and B with mark m on A, stored as A m B, come out as B A m.
    for (std::size_t end = paragraph.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && u_charDirection(paragraph[start]) == U_DIR_NON_SPACING_MARK) {
            --start;
        }
        out.append(paragraph.substr(start, end - start));
        end = start;
    }
    return true;
}

}  // namespace

void BidiReorderer::AppendReordered(std::u16string_view paragraph, std::u16string& out) const {
    if (paragraph.empty() || AppendReversedRun(paragraph, out)) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(paragraph.size());
    // UBIDI_DEFAULT_LTR takes the direction from the first strong character and falls back to left
    // to right. ICU keeps a pointer to the text, so the paragraph's buffer must stay unchanged
    // until the reordered text is written.
    ubidi_setPara(bidi_.get(), paragraph.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
    const std::size_t at = out.size();
    out.resize(at + paragraph.size());
    // Directional marks stay (they are zero-width, and a label's line breaks carry one);
    // combining marks stay after their base, as left-to-right drawing wants them.
    const uint16_t options = UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING;
    const int32_t written = U_SUCCESS(status) ? ubidi_writeReordered(bidi_.get(), out.data() + at,
                                                                     length, options, &status)
                                              : 0;
    // Drops the room added above and appends the paragraph in its logical order, so text is never
    // lost.
    if (U_FAILURE(status)) {
        out.resize(at);
        out.append(paragraph);
        return;
    }
    out.resize(at + static_cast<std::size_t>(written));
}

std::string BidiReorderer::LogicalToVisual(std::string_view utf8) const {
    // Never longer in UTF-16 units than in bytes.
    decoded_.resize(utf8.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(decoded_.data(), static_cast<int32_t>(decoded_.size()), &length,
                         utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    decoded_.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    const std::u16string_view text(decoded_);
    visual_.clear();
    std::size_t start = 0;
    // The test is <= so that empty text, or the end after a last line break, still runs once with
    // an empty paragraph and leaves through the break.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        AppendReordered(Shape(Normalise(text.substr(start, end - start))), visual_);
        if (end == text.size()) {
            break;
        }
        // "\r\n" is kept as one separator. In "ab\r\ncd" the first paragraph ends at 2 and the
        // next starts at 4.
        const std::size_t separator = text.compare(end, 2, u"\r\n") == 0 ? 2 : 1;
        visual_.append(text.substr(end, separator));
        start = end + separator;
    }
    // At most three bytes per UTF-16 unit.
    std::string out(visual_.size() * 3, '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, visual_.data(),
                       static_cast<int32_t>(visual_.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return out;
}

}  // namespace text
