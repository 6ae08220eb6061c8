/*
 * Checks how a label turns its text into lines, a font and a font size, using fonts with fixed
 * metrics so that the expected numbers can be worked out by hand. Most tests set a box and a text
 * through a setup callback and then read what the label shows. Others change the language, box,
 * font or active state afterwards and expect a new layout without running a frame. The label's
 * controller supplies the state that the text alone cannot show: whether work is pending, which
 * font was set first and whether it is being replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "platform/text/BidiReorderer.h"
#include "platform/ui/FontLibrary.h"
#include "tests/content/support/LabelFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;
using engine::Vector2;

// Splits at line feeds and keeps empty pieces: "" gives one empty line, and "a\n" gives "a" and
// "". The part after the last break is added outside the loop.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

class LabelLayoutTest : public LabelFixture {};

// Every character of the English texts, and no Arabic.
const std::u32string kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz {}0123456789";

// With the fixed metrics a word of n letters is 10n px, a space 10 px and a line 20 px.
TEST_F(LabelLayoutTest, TextsFitTheirBoxByWrappingThenShrinking) {
    // A maxWrapLines of 0 means no limit, as the case that ends up with three lines shows.
    struct Case {
        const char* what;
        const char* text;
        Vector2 box;
        WrapMode wrap;
        int maxWrapLines;
        const char* shown;
        int fontSize;
    };
    // The size is 20 times the tighter of the width and height ratios, rounded down. "AAAA BBBB"
    // is 90 px wide, so a 45 px box gives 0.5 and size 10. With a limit of one line, "AA BB CC DD"
    // is 110 px in a 60 px box: 20 * 60 / 110 is 10.9, shown as 10. "AAAA BBBB CCCC" on three
    // lines is 60 px high in a 40 px box, giving 13.3 and so 13; on two lines its 90 px first line
    // would allow just 11.
    const Case cases[] = {
        {"fits as it is", "AB CD", {100, 20}, WrapMode::Allowed, 0, "AB CD", 20},
        {"too wide, no wrapping: shrinks to the exact fit",
         "AAAA BBBB",
         {45, 40},
         WrapMode::NotAllowed,
         0,
         "AAAA BBBB",
         10},
        {"too wide, wrapping: two lines at full size",
         "AAAA BBBB",
         {45, 40},
         WrapMode::Allowed,
         0,
         "AAAA\nBBBB",
         20},
        {"the search goes on to the wrapping that fits",
         "AA BB CC DD",
         {60, 40},
         WrapMode::Allowed,
         0,
         "AA BB\nCC DD",
         20},
        {"a line limit keeps the best earlier result",
         "AA BB CC DD",
         {60, 40},
         WrapMode::Allowed,
         1,
         "AA BB CC DD",
         10},
        {"no wrapping fits: the best one shrinks",
         "AAAA BBBB CCCC",
         {50, 40},
         WrapMode::Allowed,
         0,
         "AAAA\nBBBB\nCCCC",
         13},
        {"own line breaks are kept", "AB\nCD", {100, 40}, WrapMode::Allowed, 0, "AB\nCD", 20},
        {"no empty words from repeated, leading and trailing spaces",
         "  AB   CD ",
         {100, 20},
         WrapMode::NotAllowed,
         0,
         "AB CD",
         20},
        {"a tab and a no-break space stay inside their word",
         "A\tB C\u00A0D",
         {100, 20},
         WrapMode::NotAllowed,
         0,
         "A\tB C\u00A0D",
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label& label = MakeLabel(c.box, [&](Label& l) {
            l.labelController.wrapMode = c.wrap;
            l.labelController.maxWrapLines = c.maxWrapLines;
            l.SetTextDirectly(c.text);
        });
        EXPECT_EQ(label.text(), c.shown);
        EXPECT_EQ(label.fontSize(), c.fontSize);
    }
    EXPECT_TRUE(Lines(ConsoleLevel::Error).empty());
}

TEST_F(LabelLayoutTest, PreferredSizeIsTheLaidOutText) {
    Label& label = MakeLabel({45, 40}, [](Label& l) {
        l.labelController.wrapMode = WrapMode::Allowed;
        l.SetTextDirectly("AAAA BBBB");
    });
    // The longest line, "AAAA", is 40 px wide, and two lines of 20 px make the height 40.
    EXPECT_FLOAT_EQ(label.labelController.PreferredWidth(), 40);
    EXPECT_FLOAT_EQ(label.labelController.PreferredHeight(), 40);
    EXPECT_GE(label.preferredWidth(), 40);
}

TEST_F(LabelLayoutTest, AFullwidthCommaEndsAWordAndStaysWithIt) {
    service().SetActiveLanguage("ChineseSimplified");
    Label& wide =
        MakeLabel({100, 20}, [](Label& l) { l.SetText(framework::LocalizationKey("long")); });
    EXPECT_EQ(wide.text(), "中文， 中文") << "one space after the comma on one line";
    // The text is 60 px on one line, too wide for 35. Split after the comma, its first line is 30
    // px and two lines fill the 40 px height, so nothing has to shrink.
    Label& narrow = MakeLabel({35, 40}, [](Label& l) {
        l.labelController.wrapMode = WrapMode::Allowed;
        l.SetText(framework::LocalizationKey("long"));
    });
    EXPECT_EQ(narrow.text(), "中文，\n中文");
    EXPECT_EQ(narrow.fontSize(), 20);
}

TEST_F(LabelLayoutTest, ArabicWrapsThenEachLineReadsRightToLeft) {
    service().SetActiveLanguage("Arabic");
    // Three words of 5, 5 and 3 letters: 150 px in one line, 110 and 30 in two.
    Label& label = MakeLabel({110, 40}, [](Label& l) {
        l.labelController.wrapMode = WrapMode::Allowed;
        l.SetText(framework::LocalizationKey("long"));
    });
    const text::BidiReorderer reorderer;
    // Wrapping has to come before reordering. If the whole text were reversed first, the end of
    // the sentence would land on the first line.
    const std::vector<std::string> lines = LinesOf(label.text());
    // Stops the test here on a wrong count, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u) << label.text();
    // Each line was reordered on its own, right to left from the mark that starts it.
    EXPECT_EQ(lines[0], reorderer.LogicalToVisual("\u200Fسيارة سريعة"));
    EXPECT_EQ(lines[1], reorderer.LogicalToVisual("\u200Fجدا"));
    EXPECT_EQ(label.fontSize(), 20);
}

TEST_F(LabelLayoutTest, AnArabicWordIsShapedAndReorderedWithTheRealFont) {
    auto builtin = ui::FontLibrary::Builtin();
    ASSERT_NE(builtin, nullptr);
    Label& label = MakeLabel(
        {400, 100}, [](Label& l) { l.SetTextDirectly("السلام"); }, builtin);
    // Alef, lam (initial), seen (medial), the lam-alef ligature (final), meem; drawn left to
    // right from the last letter, the mark that made it right to left at the end.
    EXPECT_EQ(label.text(), "\uFEE1\uFEFC\uFEB4\uFEDF\uFE8D\u200F");
    // The font covers the glyphs itself, so no other font steps in.
    EXPECT_FALSE(label.labelController.UsingReplacementFont());
}

TEST_F(LabelLayoutTest, AFontWithoutTheLanguagesGlyphsGivesWayToTheDefaultFont) {
    // This font holds Latin letters, digits and a few signs, enough for "START" but not for the
    // Arabic translation.
    auto latin = support::FakeFont("Latin", kLatin);
    Label& label = MakeLabel(
        {400, 100}, [](Label& l) { l.SetText(framework::LocalizationKey("start")); }, latin);
    EXPECT_EQ(label.text(), "START");
    EXPECT_EQ(label.font(), latin);
    service().SetActiveLanguage("Arabic");
    EXPECT_EQ(label.font(), ui::FontLibrary::Builtin()) << "switched at once, with the language";
    EXPECT_TRUE(label.labelController.UsingReplacementFont());
    // The font set at the start is remembered during the replacement and returns once the language
    // can be drawn with it.
    service().SetActiveLanguage("English");
    EXPECT_EQ(label.font(), latin);
    EXPECT_FALSE(label.labelController.UsingReplacementFont());
}

TEST_F(LabelLayoutTest, GlyphsNoFontHasAreReportedAndTheLayoutGoesOn) {
    auto builtin = ui::FontLibrary::Builtin();
    Label& label = MakeLabel(
        {400, 100}, [](Label& l) { l.SetTextDirectly("AB \uE000"); }, builtin);
    EXPECT_EQ(label.text(), "AB \uE000");
    const auto errors = Lines(ConsoleLevel::Error);
    // One failure logs two entries in a fixed order, the message first and then the text that was
    // asked for.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Could not fetch characters in font. Requested string in next log."),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("AB \uE000"), std::string::npos) << errors[1];
}

TEST_F(LabelLayoutTest, TooFewParametersShowTheTextUnformatted) {
    Label& direct = MakeLabel({400, 20}, [](Label& l) { l.SetTextDirectly("{0} left"); });
    EXPECT_EQ(direct.text(), "{0} left") << "no parameters: no formatting";
    EXPECT_TRUE(Lines(ConsoleLevel::Error).empty());

    // One value for two slots: the raw text shows and the first error is logged. The keyed label
    // below adds the second, which is why its message is looked up at index 1.
    direct.SetTextDirectly("{0} and {1}", "one");
    EXPECT_EQ(direct.text(), "{0} and {1}");
    Label& keyed =
        MakeLabel({400, 20}, [](Label& l) { l.SetText(framework::LocalizationKey("of"), "2"); });
    EXPECT_EQ(keyed.text(), "{0} OF {1}");
    const auto errors = Lines(ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Incorrect parameters count (1) in label using translated string "
                             "key \"of\". FormatException message: "),
              std::string::npos)
        << errors[1];
}

TEST_F(LabelLayoutTest, CaseFollowsTheActiveLanguagesCulture) {
    // The case is set on the controller and applied to whatever the key gives.
    Label& label = MakeLabel({400, 20}, [](Label& l) {
        l.labelController.caseFormat = framework::TextCaseFormat::UpperCase;
        l.SetText(framework::LocalizationKey("city"));
    });
    EXPECT_EQ(label.text(), "ISTANBUL");
    // Turkish turns a small i into a dotted capital İ, so the switch must redo the casing with the
    // new culture and not reuse the English result.
    service().SetActiveLanguage("Turkish");
    EXPECT_EQ(label.text(), "İSTANBUL");
}

TEST_F(LabelLayoutTest, OddBoxesAndBlankTextsNeverBreakTheScale) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vector2 box;
        const char* text;
        int fontSize;
    };
    // A width or height that is zero, negative, infinite or not a number does not limit the text,
    // so 90 px of letters stay on one line at size 20. The other side is still judged by itself:
    // in the last case a 20 px line in a height of 10 gives 0.5 and size 10.
    const Case cases[] = {
        {"an empty box sets no limit", {0, 0}, "AAAA BBBB", 20},
        {"a box with no width", {0, 40}, "AAAA BBBB", 20},
        {"a width that is not a number", {nan, 40}, "AAAA BBBB", 20},
        {"an infinite width", {inf, 40}, "AAAA BBBB", 20},
        {"a negative width", {-5, 40}, "AAAA BBBB", 20},
        {"blank text", {10, 40}, "    ", 20},
        {"empty text", {10, 10}, "", 20},
        {"the height still counts", {nan, 10}, "AB", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label& label = MakeLabel(c.box, [&](Label& l) {
            l.labelController.wrapMode = WrapMode::Allowed;
            l.SetTextDirectly(c.text);
        });
        EXPECT_EQ(label.fontSize(), c.fontSize);
        // Shows that the layout really finished; a label still waiting for it could hold the
        // default size by chance.
        EXPECT_FALSE(label.labelController.IsDirty());
    }
}

TEST_F(LabelLayoutTest, ResizingTheBoxLaysTheTextOutAgain) {
    Label& label = MakeLabel({100, 40}, [](Label& l) {
        l.labelController.wrapMode = WrapMode::Allowed;
        l.SetTextDirectly("AAAA BBBB");
    });
    EXPECT_EQ(label.text(), "AAAA BBBB");
    // At 100 px the 90 px text fits on one line; at 45 px it has to wrap. No frame runs in
    // between, so the resize itself must start the layout.
    label.rectTransform().SetSizeDelta({45, 40});
    EXPECT_EQ(label.text(), "AAAA\nBBBB");
    EXPECT_FLOAT_EQ(label.size().x, 45);
}

TEST_F(LabelLayoutTest, WorkWaitsForTheFrameworkAndForTheLabelToShow) {
    // The framework goes down before the label exists, so the label has no service to take its
    // text from and must stay dirty.
    framework::Core::Deinitialize();
    framework::Core::Reset();
    Label& label =
        MakeLabel({400, 20}, [](Label& l) { l.SetText(framework::LocalizationKey("start")); });
    EXPECT_TRUE(label.labelController.IsDirty());
    framework::Core::Bootstrap();
    EXPECT_EQ(label.text(), "START") << "laid out as soon as the framework is up";

    // A hidden label just records the new key and parameter. Becoming active does the pending
    // layout, again without a frame.
    label.gameObject().SetActive(false);
    label.SetText(framework::LocalizationKey("level"), "3");
    EXPECT_TRUE(label.labelController.IsDirty());
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text(), "LEVEL 3");
}

TEST_F(LabelLayoutTest, AFontChangeListenerThatSetsAFontDoesNotNest) {
    auto latin = support::FakeFont("Latin", kLatin);
    Label& label = MakeLabel(
        {400, 100}, [](Label& l) { l.SetText(framework::LocalizationKey("start")); }, latin);
    int raised = 0;
    std::shared_ptr<ui::Font> handed;
    // The listener sets a font from inside the event that a font replacement raises, which could
    // start a layout within a layout.
    auto connection = label.FontChanged.Connect([&](ILocalizedLabel*) {
        ++raised;
        // Hands the label yet another font whenever its layout replaces one.
        handed = support::FakeFont("Other", kLatin);
        label.SetFont(handed);
    });
    // The switch replaces the Latin font and raises the event once. The font handed over in the
    // listener becomes the initial font, is laid out after the running update and is replaced in
    // turn, this time without raising the event again.
    service().SetActiveLanguage("Arabic");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(label.labelController.IsDirty()) << "the change was laid out after the update";
    EXPECT_EQ(label.labelController.InitialFont(), handed);
    EXPECT_EQ(label.font(), ui::FontLibrary::Builtin()) << "which lacks Arabic as well";
}

}  // namespace
}  // namespace content::testing
