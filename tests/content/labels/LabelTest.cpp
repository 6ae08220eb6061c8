/*
 * Covers the label's own interface: switching between key and direct text, filling parameters,
 * reading the text as numbers, and the settings it takes on when initialised. Each call is
 * followed at once by a look at the shown text, since a visible label lays itself out without
 * waiting for a frame. Parameters belong to the label and not to a text, so several tests carry
 * them from one text to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/diagnostics/FrameworkException.h"
#include "tests/content/support/LabelFixture.h"

namespace content::testing {
namespace {

using framework::LocalizationKey;

class LabelTest : public LabelFixture {};

TEST_F(LabelTest, KeysAndDirectTextsSwitchTheLabelsMode) {
    Label& label = MakeLabel({400, 40}, [](Label& l) { l.SetText(LocalizationKey("start")); });
    EXPECT_EQ(label.text(), "START");
    // Writing the text as any Text would shows it as it is.
    static_cast<ui::Text&>(label).SetText("start");
    EXPECT_EQ(label.text(), "start");
    EXPECT_TRUE(label.UseNonLocalizedTextInput());
    // A key set in direct-text mode waits for the mode to change.
    label.SetLocalizedStringKey("level");
    EXPECT_EQ(label.text(), "start");
    // Leaving direct mode brings up the key stored meanwhile. Its slot stays visible because no
    // parameter has been set yet.
    label.SetUseNonLocalizedTextInput(false);
    EXPECT_EQ(label.text(), "LEVEL {0}");
    label.SetParameter(0, "7");
    EXPECT_EQ(label.text(), "LEVEL 7");
    label.SetText(LocalizationKey("of"), "1", "2");
    EXPECT_EQ(label.text(), "1 OF 2");
    // "1" and "2" remain from the call before, and two values for three slots leave the text
    // unformatted.
    label.SetTextDirectly("{0}-{1}-{2}");
    EXPECT_EQ(label.text(), "{0}-{1}-{2}") << "the label's two parameters are too few";
    label.SetParameters("a", "b", "c");
    EXPECT_EQ(label.text(), "a-b-c");
    service().SetActiveLanguage("Turkish");
    // A key given without values keeps the present parameters. The text uses "a" and ignores the
    // two left over.
    label.SetText(LocalizationKey("level"));
    EXPECT_EQ(label.text(), "SEVİYE a") << "and follow it to a key";
}

TEST_F(LabelTest, ParametersFillSlotsInOrderAndPadTheGaps) {
    Label& label = MakeLabel({400, 40}, [](Label& l) { l.SetTextDirectly("[{0}|{1}|{2}|{3}]"); });
    // Writing slot 3 of an empty list first creates slots 0 to 2 as empty strings.
    label.SetParameter(3, "d");
    EXPECT_EQ(label.Parameters(), (std::vector<std::string>{"", "", "", "d"}));
    const std::vector<std::string> two = {"a", "b"};
    label.SetParameters(two);
    EXPECT_EQ(label.Parameters(), (std::vector<std::string>{"a", "b", "", "d"}))
        << "slots beyond the array keep their values";
    EXPECT_EQ(label.text(), "[a|b||d]");
    // Unlike the call above, this replaces the whole list, so the old slots 1 to 3 are gone.
    label.SetParameterList({"x"});
    EXPECT_EQ(label.Parameters(), std::vector<std::string>{"x"});
    // The index is rejected before anything is written, as the unchanged list shows.
    EXPECT_THROW(label.SetParameter(-1, "no"), framework::ArgumentException);
    EXPECT_EQ(label.Parameters(), std::vector<std::string>{"x"});
}

TEST_F(LabelTest, ContentReadsAndWritesTheShownTextAsNumbers) {
    Label& label = MakeLabel({400, 40});
    // The getters differ in their return type alone, so the cast to one interface selects which of
    // them is called.
    auto& strings = static_cast<framework::IContentContainer<std::string>&>(label);
    auto& integers = static_cast<framework::IContentContainer<std::int32_t>&>(label);
    auto& floats = static_cast<framework::IContentContainer<float>&>(label);
    integers.SetContent(-42);
    EXPECT_EQ(label.text(), "-42");
    EXPECT_EQ(integers.GetContent(), -42);
    floats.SetContent(0.1f);
    EXPECT_EQ(strings.GetContent(), "0.1") << "the invariant culture's shortest form";
    EXPECT_FLOAT_EQ(floats.GetContent(), 0.1f);
    struct Case {
        const char* shown;
        std::int32_t integer;
        float number;
    };
    // The whole text must parse, or the result is 0. As an integer it may have outer spaces and a
    // sign, but no comma, fraction or exponent; the float form takes all of these. 99999999999 is
    // beyond the 32-bit maximum of 2147483647 and gives 0, while the float reads it as 1e11.
    const Case cases[] = {{"12 m", 0, 0},     {"  17 ", 17, 17},      {"+5", 5, 5},
                          {"1,250.5", 0, 1250.5f}, {"2e3", 0, 2000}, {"", 0, 0},
                          {"99999999999", 0, 1e11f}};
    for (const Case& c : cases) {
        strings.SetContent(c.shown);
        EXPECT_EQ(integers.GetContent(), c.integer) << c.shown;
        EXPECT_FLOAT_EQ(floats.GetContent(), c.number) << c.shown;
    }
}

TEST_F(LabelTest, TheScaleSetsTheFontSizeRoundedDown) {
    // "AAAA" is 60 px at 30 px; a 45 px box holds it at 0.75, which shows at 22 px.
    Label& label = MakeLabel({45, 100}, [](Label& l) {
        l.defaultFontSize = 30;
        l.SetTextDirectly("AAAA");
    });
    EXPECT_EQ(label.fontSize(), 22);
    EXPECT_EQ(label.DefaultFontSize(), 30);
    // The new text would be 120 px wide at size 30, far over the 45 px box, yet it is not scaled.
    label.fitToTransform = false;
    label.SetTextDirectly("AAAAAAAA");
    EXPECT_EQ(label.fontSize(), 30) << "a label that does not fit its box keeps its size";
}

TEST_F(LabelTest, InitialisationHandsFittingToTheLayout) {
    Label& label = MakeLabel({100, 40});
    EXPECT_TRUE(label.isInitialized());
    // Both directions overflow so that the base text neither wraps nor cuts what the label's
    // layout has already arranged.
    EXPECT_EQ(label.horizontalOverflow, ui::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.verticalOverflow, ui::VerticalWrapMode::Overflow);
    EXPECT_FALSE(label.supportRichText);
    EXPECT_FALSE(label.raycastTarget) << "a label catches no presses of its own";
    EXPECT_TRUE(label.labelController.RegisteredInLocalizationService());
    engine::Destroy(&label.gameObject());
    // The frame lets the destruction take effect before the language changes.
    RunFrames(1);
    // A destroyed label has left the service's observers; a switch does not reach it.
    service().SetActiveLanguage("Arabic");
}

TEST_F(LabelTest, RightToLeftTextsLeaveTheirRichTextTagsOut) {
    service().SetActiveLanguage("Arabic");
    Label& label = MakeLabel({400, 40}, [](Label& l) {
        l.supportRichText = true;
        // Reordering would also turn the characters of the tags around, so they are removed
        // although rich text is on.
        l.SetTextDirectly("<b>باب</b>");
    });
    const std::string shown = label.text();
    EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
    EXPECT_EQ(shown.find('>'), std::string::npos) << shown;
    // Arabic is still the active language here, so the direction of the text itself decides. The
    // visible "AB CD" has five characters, hence 50 px.
    label.SetTextDirectly("<b>AB</b> <color=#ff0000>CD</color>");
    EXPECT_EQ(label.text(), "<b>AB</b> <color=#ff0000>CD</color>")
        << "left-to-right text keeps its tags; they take no room";
    EXPECT_FLOAT_EQ(label.labelController.PreferredWidth(), 50);
}

}  // namespace
}  // namespace content::testing
