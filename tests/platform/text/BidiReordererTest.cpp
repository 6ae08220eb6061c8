/*
 * Checks the conversion of text from logical order (as typed) to visual order (as drawn from left
 * to right), together with the Unicode classes it relies on and the lookup of culture names. Text
 * passes through decomposition, composition and Arabic shaping as well as reordering, so an
 * expected string may hold other characters than its input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/BidiReorderer.h"
#include "platform/text/CultureNames.h"

namespace {

TEST(BidiReordererTest, ReordersEachParagraphOnItsOwn) {
    text::BidiReorderer reorderer;
    struct Case {
        const char* logical;
        const char* visual;
    };
    // Digits keep their order inside right-to-left text while brackets are mirrored: reversing
    // "(1)" gives ")1(", which mirroring turns back into "(1)". Line breaks stay in place, so
    // paragraphs are never swapped.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"\u05E9\u05DC\u05D5\u05DD", "\u05DD\u05D5\u05DC\u05E9"},
        {"\u05D0\u05D1 (1)", "(1) \u05D1\u05D0"},
        {"\u05D0\u05D1\nab\r\n\u05D2\u05D3", "\u05D1\u05D0\nab\r\n\u05D3\u05D2"},
        {"\u200F\u05D0 a", "a \u05D0\u200F"},
        // A leading right-to-left mark turns a paragraph that starts in Latin right to left.
        {"\u200Fab \u05D0", "\u05D0 ab\u200F"},
        // Letters and marks only: reversed, each mark after its letter.
        {"\u05D1\u05BC\u05D0\u05D2\u05BC\u05B8", "\u05D2\u05BC\u05B8\u05D0\u05D1\u05BC"},
        // Mirrored brackets, and a mark that stays after its letter.
        {"\u05D0(\u05D1\u05BC)", "(\u05D1\u05BC)\u05D0"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reorderer.LogicalToVisual(c.logical), c.visual) << c.logical;
    }
}

TEST(BidiReordererTest, NormalisesWithItsMapsBeforeShaping) {
    text::BidiReorderer reorderer;
    const std::string lamAlef = reorderer.LogicalToVisual("\u0644\u0627");
    EXPECT_EQ(lamAlef, "\uFEFB");
    EXPECT_EQ(reorderer.LogicalToVisual("x"), "x");
    // The map is returned by reference, so this entry affects the later calls on the same
    // reorderer.
    reorderer.decompositionMap()[u'x'] = u"\u0644\u0627";
    EXPECT_EQ(reorderer.LogicalToVisual("x"), lamAlef) << "decomposed, then shaped";
    // Alef and the combining madda first become the single letter U+0622, which shaping then
    // replaces with its isolated form U+FE81.
    reorderer.SetCompositionMap({{u"\u0627\u0653", u'\u0622'}});
    EXPECT_EQ(reorderer.LogicalToVisual("\u0627\u0653"), "\uFE81");
}

TEST(BidiReordererTest, ClassesFollowTheUnicodeData) {
    using text::BidiClass;
    EXPECT_EQ(text::BidiReorderer::GetBidiClass(U'a'), BidiClass::L);
    EXPECT_EQ(text::BidiReorderer::GetBidiClass(U'\u05D0'), BidiClass::R);
    EXPECT_EQ(text::BidiReorderer::GetBidiClass(U'\u0627'), BidiClass::AL);
    EXPECT_EQ(text::BidiReorderer::GetBidiClass(U' '), BidiClass::WS);
    EXPECT_EQ(text::BidiReorderer::GetBidiClass(U'\u0660'), BidiClass::AN);
}

TEST(CultureNamesTest, KnowsTheCulturesOfTheCultureData) {
    for (const char* known : {"de-DE", "de", "tr-TR", "zh-HK", "nb-NO", "ms-MY", "pt-PT"}) {
        EXPECT_TRUE(text::CultureNames::IsKnown(known)) << known;
    }
    // A known language is not enough: "en-QQ" fails on its region.
    for (const char* unknown : {"", "xx-YY", "en-QQ", "not a culture"}) {
        EXPECT_FALSE(text::CultureNames::IsKnown(unknown)) << unknown;
    }
}

}  // namespace
