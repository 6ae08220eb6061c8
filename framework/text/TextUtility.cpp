/*
 * Changes the case of UTF-8 text and tests it for right-to-left characters. The casing half
 * converts to ICU's UTF-16 strings, maps code point by code point under rules derived from the
 * culture, and converts back; ToCase is the entry that picks between the casings. The
 * right-to-left half reads the UTF-8 bytes directly and looks each code point up in a fixed table
 * by binary search. Nothing is cached, so the culture is resolved again on each call that needs
 * it.
 */
#include "framework/text/TextUtility.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"

namespace framework {
namespace {

// Both ends are inclusive. The table of these must stay sorted and free of overlaps, because
// IsRightToLeft finds its entry by binary search on the last value.
struct Range {
    char32_t first;
    char32_t last;
};

// The code points the label pipeline treats as right-to-left. Kept as a fixed table rather than
// taken from the Unicode data, so the answer does not change with the ICU version.
constexpr std::array<Range, 66> kRightToLeft{{
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},
    {0x05D0, 0x05EA},   {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},
    {0x060D, 0x060D},   {0x061B, 0x061B},   {0x061E, 0x064A},   {0x066D, 0x066F},
    {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},   {0x06FA, 0x070D},
    {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},
    {0x081A, 0x081A},   {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},
    {0x0840, 0x0858},   {0x085E, 0x085E},   {0x200F, 0x200F},   {0xFB1D, 0xFB1D},
    {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},   {0xFB3E, 0xFB3E},
    {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},
    {0xFE76, 0xFEFC},   {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835},
    {0x10837, 0x10838}, {0x1083C, 0x1083C}, {0x1083F, 0x10855}, {0x10857, 0x1085F},
    {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F}, {0x10A00, 0x10A00},
    {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55},
    {0x10B58, 0x10B72}, {0x10B78, 0x10B7F},
}};

// Case is mapped one code point at a time (ß keeps its form, no letter grows into two), with
// the dotted and dotless i of Turkish and Azerbaijani as the one rule a culture adds.
enum class CaseRules { Common, Turkic };

// Declared ahead of its definition because RulesOf needs it.
icu::Locale LocaleOf(TextUtility::Culture culture);

// Only the language part counts, so "tr-TR" and "tr" both give the Turkic rules.
CaseRules RulesOf(TextUtility::Culture culture) {
    const std::string language = LocaleOf(culture).getLanguage();
    return language == "tr" || language == "az" ? CaseRules::Turkic : CaseRules::Common;
}

UChar32 Upper(UChar32 c, CaseRules rules) {
    if (rules == CaseRules::Turkic && c == U'i') {
        return 0x0130;
    }
    return u_toupper(c);
}

UChar32 Lower(UChar32 c, CaseRules rules) {
    if (rules == CaseRules::Turkic) {
        if (c == U'I') {
            return 0x0131;
        }
        if (c == 0x0130) {
            return U'i';
        }
    }
    return u_tolower(c);
}

// Steps by code point, not by UTF-16 unit, so a character stored as a surrogate pair reaches the
// map whole.
template <class Map>
icu::UnicodeString MapEach(const icu::UnicodeString& text, Map map) {
    icu::UnicodeString out;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        out.append(map(text.char32At(at)));
    }
    return out;
}

icu::UnicodeString ToUpper(const icu::UnicodeString& text, CaseRules rules) {
    return MapEach(text, [rules](UChar32 c) { return Upper(c, rules); });
}

icu::UnicodeString ToLower(const icu::UnicodeString& text, CaseRules rules) {
    return MapEach(text, [rules](UChar32 c) { return Lower(c, rules); });
}

// Letters, marks and apostrophes continue a word; anything else starts the next one.
bool ContinuesWord(UChar32 c) {
    // Digits count as well, so in title case the letters of "2nd" stay lower case. Marks are
    // included so that a letter after a combining accent is not taken for the start of a word.
    return u_isalpha(c) || u_getCombiningClass(c) != 0 || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0 ||
           u_isdigit(c) || c == U'\'' || c == 0x2019;
}

icu::Locale LocaleOf(TextUtility::Culture culture) {
    // No culture, or an empty one, means the process-wide ICU default, so results then depend on
    // the host's settings.
    if (!culture || culture->empty()) {
        return icu::Locale::getDefault();
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(culture->data(), static_cast<int32_t>(culture->size())), status);
    // A tag that ICU rejects falls back to the root locale, which has no language and therefore
    // gets the common rules.
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU replaces malformed bytes with U+FFFD here, so casing such text does not give the original
// bytes back.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool IsWhiteSpace(UChar32 c) {
    return u_isUWhiteSpace(c) != 0;
}

// The end index is exclusive, so the backward loop looks at the code point before it. Text of
// white space alone leaves both indexes equal and gives an empty string.
icu::UnicodeString Trim(const icu::UnicodeString& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && IsWhiteSpace(text.char32At(start))) {
        start = text.moveIndex32(start, 1);
    }
    while (end > start && IsWhiteSpace(text.char32At(text.moveIndex32(end, -1)))) {
        end = text.moveIndex32(end, -1);
    }
    return icu::UnicodeString(text, start, end - start);
}

}  // namespace

// Raw returns the bytes untouched, without the trip through UTF-16. A value outside the enum
// leaves the switch and throws directly, whatever the throw policy.
std::string TextUtility::ToCase(std::string_view text, TextCaseFormat format, Culture culture) {
    switch (format) {
        case TextCaseFormat::Raw:
            return std::string(text);
        case TextCaseFormat::UpperCase:
            return ToUtf8(ToUpper(FromUtf8(text), RulesOf(culture)));
        case TextCaseFormat::LowerCase:
            return ToUtf8(ToLower(FromUtf8(text), RulesOf(culture)));
        case TextCaseFormat::SentenceCase:
            return ToSentenceCase(text, U'.', culture);
        case TextCaseFormat::TitleCase:
            return ToTitleCase(text, culture);
    }
    throw ArgumentOutOfRangeException("format", "Unsupported TextCaseFormat");
}

// Trims the text, cuts it at the delimiter, and in each piece raises the first code point that is
// not white space and lowers the rest. With '.', " hELLO. wORLD. " is cut into "hELLO" and "
// wORLD" and becomes "Hello. World.". A piece that opens with a quote or a digit gets no capital,
// since that character is the one raised.
std::string TextUtility::ToSentenceCase(std::string_view text, char32_t delimiter,
                                        Culture culture) {
    if (text.empty()) {
        return std::string(text);
    }
    icu::UnicodeString trimmed = Trim(FromUtf8(text));
    if (trimmed.isEmpty()) {
        return std::string();
    }
    const CaseRules rules = RulesOf(culture);
    const icu::UnicodeString delimiterText(static_cast<UChar32>(delimiter));
    const bool endsWithDelimiter = trimmed.endsWith(delimiterText);

    std::vector<icu::UnicodeString> pieces;
    int32_t start = 0;
    for (int32_t at = trimmed.indexOf(delimiterText); at >= 0;
         at = trimmed.indexOf(delimiterText, start)) {
        pieces.emplace_back(trimmed, start, at - start);
        start = at + delimiterText.length();
    }
    // The text after the last delimiter is added even when empty, so there is at least one piece.
    // When the text ends with the delimiter, this last piece is that empty remainder and is
    // dropped again.
    pieces.emplace_back(trimmed, start);
    if (endsWithDelimiter) {
        pieces.pop_back();
    }

    icu::UnicodeString result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const icu::UnicodeString& piece = pieces[i];
        int32_t first = 0;
        while (first < piece.length() && IsWhiteSpace(piece.char32At(first))) {
            first = piece.moveIndex32(first, 1);
        }
        // A piece that is empty or all white space adds nothing itself, but its delimiter is still
        // written: "hi..." becomes "Hi...", and "a. .b" becomes "A..B".
        if (first < piece.length()) {
            int32_t next = piece.moveIndex32(first, 1);
            result.append(piece, 0, first);
            result.append(ToUpper(icu::UnicodeString(piece, first, next - first), rules));
            result.append(ToLower(icu::UnicodeString(piece, next), rules));
        }
        // The last piece gets a delimiter only if the trimmed text ended with one.
        if (endsWithDelimiter || i + 1 < pieces.size()) {
            result.append(delimiterText);
        }
    }
    return ToUtf8(result);
}

std::string TextUtility::ToTitleCase(std::string_view text, Culture culture) {
    // The lower-casing follows the given culture, the title casing the current one.
    const icu::UnicodeString lower = ToLower(FromUtf8(text), RulesOf(culture));
    const CaseRules current = RulesOf(std::nullopt);
    icu::UnicodeString out;
    bool inWord = false;
    // Each letter is raised only when the character before it did not continue a word: "o'NEIL
    // 2ND" is lowered to "o'neil 2nd" and comes out as "O'neil 2nd".
    for (int32_t at = 0; at < lower.length(); at = lower.moveIndex32(at, 1)) {
        const UChar32 c = lower.char32At(at);
        out.append(!inWord && u_isalpha(c) ? Upper(c, current) : c);
        inWord = ContinuesWord(c);
    }
    return ToUtf8(out);
}

std::string TextUtility::GetNonWrappedVisualStringFromBdiString(std::string_view text, bool,
                                                                TextCaseFormat caseFormat,
                                                                Culture culture) {
    // The result is that of ToCase, so an unsupported format throws from here too.
    return ToCase(text, caseFormat, culture);
}

bool TextUtility::IsRightToLeft(char32_t codePoint) {
    // Finds the first range whose last value is not below the code point, then checks its start.
    // 0x05D3 lands in 0x05D0 to 0x05EA and matches; 0x05EB lands on the range starting at 0x05F0
    // and does not.
    auto range = std::lower_bound(kRightToLeft.begin(), kRightToLeft.end(), codePoint,
                                  [](const Range& r, char32_t c) { return r.last < c; });
    return range != kRightToLeft.end() && codePoint >= range->first;
}

// The position is a byte offset. One that is past the end, or that points into the middle of a
// character, gives false, because U8_NEXT yields a negative value for a malformed sequence.
bool TextUtility::IsCharacterRAndAlCat(std::string_view text, std::size_t position) {
    if (text.empty() || position >= text.size()) {
        return false;
    }
    auto offset = static_cast<int32_t>(position);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset,
            static_cast<int32_t>(text.size()), c);
    return c >= 0 && IsRightToLeft(static_cast<char32_t>(c));
}

// Stops at the first right-to-left character, so malformed bytes after it go unreported. Empty
// text gives false.
bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    while (offset < length) {
        // Kept because U8_NEXT moves the offset on, while the error message names the byte where
        // the bad sequence began.
        const int32_t at = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0) {
            std::string dump;
            static constexpr char kHex[] = "0123456789ABCDEF";
            for (unsigned char byte : text) {
                if (!dump.empty()) {
                    dump.push_back(' ');
                }
                // Bytes below 0x10 are written as one digit, so 0x0A appears as "A"; the spaces
                // keep the bytes apart.
                if (byte >= 0x10) {
                    dump.push_back(kHex[byte >> 4]);
                }
                dump.push_back(kHex[byte & 0xF]);
            }
            Exceptions::Throw(FrameworkException(
                "Exception in Right-To-Left text validation.\nOriginal string:\n" +
                std::string(text) + "\nHex string dump:\n" + dump +
                "\nInner exception:\nInvalid UTF-8 sequence at byte " + std::to_string(at) + "."));
            // Reached when the throw policy does not throw; the malformed text then counts as
            // having no right-to-left character.
            return false;
        }
        if (IsRightToLeft(static_cast<char32_t>(c))) {
            return true;
        }
    }
    return false;
}

}  // namespace framework
