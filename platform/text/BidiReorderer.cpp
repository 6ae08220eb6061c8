#include "platform/text/BidiReorderer.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace text {

namespace {

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

bool HasArabic(std::u16string_view text) {
    for (char16_t unit : text) {
        if ((unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) ||
            (unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF)) {
            return true;
        }
    }
    return false;
}

std::u16string Shape(const std::u16string& text) {
    if (!HasArabic(text)) {
        return text;
    }
    const uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(text.size());
    const int32_t needed = u_shapeArabic(text.data(), length, nullptr, 0, options, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return text;
    }
    std::u16string shaped(static_cast<std::size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    const int32_t written =
        u_shapeArabic(text.data(), length, shaped.data(), needed, options, &status);
    if (U_FAILURE(status)) {
        return text;
    }
    shaped.resize(static_cast<std::size_t>(written));
    return shaped;
}

std::u16string Reorder(const std::u16string& paragraph) {
    if (paragraph.empty()) {
        return paragraph;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    const auto length = static_cast<int32_t>(paragraph.size());
    ubidi_setPara(bidi.get(), paragraph.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) {
        return paragraph;
    }
    // Directional marks stay (they are zero-width, and a label's line breaks carry one);
    // combining marks stay after their base, as left-to-right drawing wants them.
    const uint16_t options = UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING;
    std::u16string visual(paragraph.size(), u'\0');
    const int32_t written =
        ubidi_writeReordered(bidi.get(), visual.data(), length, options, &status);
    if (U_FAILURE(status)) {
        return paragraph;
    }
    visual.resize(static_cast<std::size_t>(written));
    return visual;
}

static_assert(static_cast<int>(BidiClass::AL) == U_RIGHT_TO_LEFT_ARABIC);
static_assert(static_cast<int>(BidiClass::PDI) == U_POP_DIRECTIONAL_ISOLATE);

}  // namespace

BidiClass BidiReorderer::GetBidiClass(char32_t character) {
    return static_cast<BidiClass>(u_charDirection(static_cast<UChar32>(character)));
}

void BidiReorderer::SetCompositionMap(CompositionMap map) {
    composition_ = std::move(map);
    longestComposition_ = 0;
    for (const auto& [sequence, unused] : composition_) {
        longestComposition_ = std::max(longestComposition_, sequence.size());
    }
}

std::u16string BidiReorderer::Normalise(std::u16string_view paragraph) const {
    std::u16string decomposed;
    decomposed.reserve(paragraph.size());
    for (char16_t unit : paragraph) {
        auto found = decomposition_.find(unit);
        if (found != decomposition_.end()) {
            decomposed += found->second;
        } else {
            decomposed += unit;
        }
    }
    if (composition_.empty()) {
        return decomposed;
    }
    std::u16string composed;
    composed.reserve(decomposed.size());
    std::u16string key;
    for (std::size_t at = 0; at < decomposed.size();) {
        std::size_t taken = 0;
        for (std::size_t length = std::min(longestComposition_, decomposed.size() - at);
             length >= 2 && taken == 0; --length) {
            key.assign(decomposed, at, length);
            if (auto found = composition_.find(key); found != composition_.end()) {
                composed += found->second;
                taken = length;
            }
        }
        if (taken == 0) {
            composed += decomposed[at];
            taken = 1;
        }
        at += taken;
    }
    return composed;
}

std::string BidiReorderer::LogicalToVisual(std::string_view utf8) const {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    const std::u16string_view text(reinterpret_cast<const char16_t*>(unicode.getBuffer()),
                                   static_cast<std::size_t>(unicode.length()));
    std::u16string result;
    result.reserve(text.size() + 1);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        result += Reorder(Shape(Normalise(text.substr(start, end - start))));
        if (end == text.size()) {
            break;
        }
        const std::size_t separator = text.compare(end, 2, u"\r\n") == 0 ? 2 : 1;
        result.append(text.substr(end, separator));
        start = end + separator;
    }
    std::string out;
    icu::UnicodeString(result.data(), static_cast<int32_t>(result.size())).toUTF8String(out);
    return out;
}

}  // namespace text
