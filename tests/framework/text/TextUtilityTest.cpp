/*
 * Checks right-to-left detection, the report for invalid UTF-8, and case conversion by format and
 * culture. The detection test builds its input with the local Utf8 encoder, so its table can name
 * code points directly. Tests that switch the static throwing policy off turn it on again before
 * they end.
 */
#include "framework/text/TextUtility.h"

#include <gtest/gtest.h>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

// Splits the code point into groups of six bits, lowest group last, behind a lead byte that tells
// the length. U+05D0 takes the two-byte branch: 0x5D0 >> 6 is 0x17, giving D7, and the low six
// bits are 0x10, giving 90. There is no range check, so callers pass valid code points.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

TEST(TextUtilityTest, RightToLeftTableEdges) {
    struct Case {
        char32_t c;
        bool rtl;
    };
    // Rows sit on both sides of a range's edge where possible: 0x05BE is right-to-left while its
    // neighbours 0x05BD and 0x05BF are not. Keep such neighbours together when a range changes.
    const Case cases[] = {
        {0x05BD, false}, {0x05BE, true},  {0x05BF, false},  {0x05CF, false},  {0x05D0, true},
        {0x05EA, true},  {0x05EB, false}, {0x0660, false},  {0x061E, true},   {0x064A, true},
        {0x064B, false}, {0x200E, false}, {0x200F, true},   {0x2010, false},  {0xFB1C, false},
        {0xFB1D, true},  {0xFB1E, false}, {0xFEFC, true},   {0xFEFD, false},  {0x107FF, false},
        {0x10800, true}, {0x10B7F, true}, {0x10B80, false}, {0x1F600, false}, {'A', false},
    };
    for (const Case& c : cases) {
        // The leading letter takes one byte, so the tested character starts at index 1 whether
        // bytes or characters are counted, and index 0 is known to be left-to-right.
        std::string text = "a" + Utf8(c.c);
        EXPECT_EQ(TextUtility::IsAnyCharacterRightToLeft(text), c.rtl)
            << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_EQ(TextUtility::IsCharacterRAndAlCat(text, 1), c.rtl)
            << std::hex << static_cast<std::uint32_t>(c.c);
        EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat(text, 0));
    }
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(""));
    // Index 0 is already past the end of an empty text, and the answer is false rather than an
    // error.
    EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat("", 0));
}

TEST(TextUtilityTest, InvalidUtf8IsReportedWithAHexDump) {
    support::ConsoleCapture console;
    // FF never occurs in UTF-8, so decoding fails at byte 1, the offset named in the message, and
    // the dump reads 61 FF.
    const std::string text = "a\xFF";
    Exceptions::SetThrowExceptions(true);
    EXPECT_THROW(TextUtility::IsAnyCharacterRightToLeft(text), FrameworkException);
    Exceptions::SetThrowExceptions(false);
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(text));
    Exceptions::SetThrowExceptions(true);
    // Only the call made without throwing writes to the console. The one that threw leaves no
    // message behind.
    ASSERT_EQ(console.texts().size(), 1u);
    EXPECT_EQ(console.texts()[0],
              "Exception has not been thrown! Exception in Right-To-Left text validation.\n"
              "Original string:\na\xFF\nHex string dump:\n61 FF\nInner exception:\n"
              "Invalid UTF-8 sequence at byte 1.");
}

TEST(TextUtilityTest, CaseFormats) {
    struct Case {
        const char* text;
        TextCaseFormat format;
        const char* culture;
        const char* expected;
    };
    // Turkish and Azeri map i to İ and ı to I, other cultures i to I. Mapping goes letter by
    // letter, so ß stays as it is and a final Σ becomes σ. Sentence case trims the ends,
    // capitalises after a full stop even without a space, and drops the blanks in " x. .y" to give
    // "X..Y". Title case turns a leading İ into a plain I, even for tr-TR.
    const Case cases[] = {
        {"MiXed", TextCaseFormat::Raw, "en-US", "MiXed"},
        {"istanbul", TextCaseFormat::UpperCase, "tr-TR", "İSTANBUL"},
        {"istanbul", TextCaseFormat::UpperCase, "en-US", "ISTANBUL"},
        {"DİYARBAKIR", TextCaseFormat::LowerCase, "tr-TR", "diyarbakır"},
        {"straße", TextCaseFormat::UpperCase, "de-DE", "STRAßE"},
        {"ıIiİ", TextCaseFormat::UpperCase, "az-AZ", "IIİİ"},
        {"ıIiİ", TextCaseFormat::LowerCase, "az", "ııii"},
        {"ΟΔΟΣ", TextCaseFormat::LowerCase, "el-GR", "οδοσ"},
        {"  hELLO world. bYE  ", TextCaseFormat::SentenceCase, "en-US", "Hello world. Bye"},
        {"a.b.", TextCaseFormat::SentenceCase, "en-US", "A.B."},
        {"a.b", TextCaseFormat::SentenceCase, "en-US", "A.B"},
        {"   ", TextCaseFormat::SentenceCase, "en-US", ""},
        {" x. .y", TextCaseFormat::SentenceCase, "en-US", "X..Y"},
        {"", TextCaseFormat::SentenceCase, "en-US", ""},
        {"iyi GÜNLER", TextCaseFormat::SentenceCase, "tr-TR", "İyi günler"},
        {"the QUICK brown-fox", TextCaseFormat::TitleCase, "en-US", "The Quick Brown-Fox"},
        {"DON'T stop 2day", TextCaseFormat::TitleCase, "en-US", "Don't Stop 2day"},
        {"İYİ GÜNLER", TextCaseFormat::TitleCase, "tr-TR", "Iyi Günler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtility::ToCase(c.text, c.format, c.culture), c.expected);
    }
    EXPECT_EQ(TextUtility::GetNonWrappedVisualStringFromBdiString("abc", true,
                                                                  TextCaseFormat::UpperCase, "en"),
              "ABC");
}

TEST(TextUtilityTest, UnsupportedCaseFormatIsAnArgumentError) {
    // A catch block is used because the test reads the exception's fields. FAIL covers the path
    // where nothing is thrown.
    try {
        TextUtility::ToCase("x", static_cast<TextCaseFormat>(7));
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "format");
        EXPECT_EQ(e.Message(), "Unsupported TextCaseFormat");
    }
}

}  // namespace
}  // namespace framework
