/*
 * Tests a text value that is either a key or a raw string, with parameters that are themselves
 * keys or raw strings. The value is computed when Value is called or when a batch of edits ends,
 * and ToString then returns the stored result. Two events report the steps: BecameDirty for an
 * edit and ValueUpdated for a new result. Lookups go through the localization service of the core,
 * which the fixture starts with English and German.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization/LocalizedText.h"
#include "framework/core/Core.h"
#include "framework/diagnostics/FrameworkException.h"
#include "tests/content/support/LocalizationFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

class LocalizedTextTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        TestConfig config;
        config.languages = {{"English"}, {"German"}};
        config.translations = {
            {"english", R"({"score": "{0} of {1}", "coins": "COINS", "of": "OF"})"},
            {"german", R"({"score": "{0} von {1}", "coins": "MÜNZEN", "of": "VON"})"},
        };
        Start(config);
        console->clear();
    }
};

TEST_F(LocalizedTextTest, AKeyWithParametersFollowsTheLanguage) {
    // The false marks "3" as raw text; "coins" is a key and is translated before it is put in
    // place of {1}.
    LocalizedText text("score", {LocalizedEntry("3", false), LocalizedEntry("coins")});
    int updates = 0;
    text.ValueUpdated.Subscribe([&updates] { ++updates; });
    EXPECT_TRUE(text.IsDirty());
    EXPECT_EQ(text.ToString(), "") << "nothing is computed before it is asked for";
    EXPECT_EQ(text.Value(), "3 of COINS");
    framework::Core::Localization()->SetActiveLanguage("German");
    // After this, ToString has the German text without a call to Value. The two updates are the
    // first computation and this one.
    text.MarkDirty();
    EXPECT_EQ(text.ToString(), "3 von MÜNZEN");
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizedTextTest, ABatchEditRecomputesOnceAtItsEnd) {
    LocalizedText text("score");
    int updates = 0;
    int dirty = 0;
    text.ValueUpdated.Subscribe([&updates] { ++updates; });
    text.BecameDirty.Subscribe([&dirty] { ++dirty; });
    text.BeginBatchEdit();
    // Batches nest: two begins need two ends, and the inner end must not compute anything.
    text.BeginBatchEdit();
    text.SetRawStringParameter(0, "1");
    text.SetRawStringParameter(1, "2");
    text.EndBatchEdit();
    // Replaces the raw "2" set before, so the final text shows COINS in second place.
    text.SetLocalizedStringParameter(1, "coins");
    EXPECT_EQ(updates, 0);
    text.EndBatchEdit();
    EXPECT_EQ(updates, 1);
    // Each of the three edits reports itself, although they lead to a single new result.
    EXPECT_EQ(dirty, 3);
    EXPECT_EQ(text.ToString(), "1 of COINS");
}

TEST_F(LocalizedTextTest, AParameterPastTheEndIsPaddedWithEmptyKeys) {
    LocalizedText text("{0}|{1}|{2}|{3}", false);
    // The list is empty, so writing index 3 first creates empty entries 0 to 2, and
    // "{0}|{1}|{2}|{3}" becomes "|||x".
    text.SetRawStringParameter(3, "x");
    EXPECT_EQ(text.Parameters(), (std::vector<std::string>{"", "", "", "x"}));
    EXPECT_EQ(text.Value(), "|||x");
    EXPECT_TRUE(console->texts().empty()) << "empty keys are looked up silently";
    // A negative index is refused before the list is touched, so its size stays at 4.
    EXPECT_THROW(text.SetRawStringParameter(-1, "y"), framework::ArgumentException);
    EXPECT_EQ(text.Parameters().size(), 4u);
}

TEST_F(LocalizedTextTest, TooFewValuesShowTheTextUnformattedWithAnError) {
    struct Case {
        LocalizedText text;
        const char* shown;
        const char* key;
    };
    // The first row looks its text up by key and the second is raw, so the second message quotes
    // an empty key.
    Case cases[] = {
        {LocalizedText("score", {LocalizedEntry("1", false)}), "{0} of {1}", "score"},
        {LocalizedText("{0}-{1}", false, {LocalizedEntry("1", false)}), "{0}-{1}", ""},
    };
    for (Case& c : cases) {
        console->clear();
        EXPECT_EQ(c.text.Value(), c.shown);
        const auto errors = Lines(ConsoleLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Tests the beginning of the line only, since the rest is the formatter's own message.
        EXPECT_EQ(errors[0].rfind("Incorrect parameters count (1) in LocalizedText using "
                                  "localized string key \"" +
                                      std::string(c.key) + "\". FormatException message: ",
                                  0),
                  0u)
            << errors[0];
    }
}

TEST_F(LocalizedTextTest, MissingTextsAreWarnedAndEmpty) {
    LocalizedText text("coins");
    // Passing no value is allowed: it clears the key with a warning, and the same goes for the raw
    // text below.
    text.SetLocalizedStringKey(std::nullopt);
    text.SetRawString(std::nullopt);
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              (std::vector<std::string>{"Setting null reference as a key. Make sure this was "
                                        "intended!",
                                        "Setting null reference as a text. Make sure this was "
                                        "intended!"}));
    EXPECT_EQ(text.Value(), "");
}

TEST_F(LocalizedTextTest, WithoutTheServiceAKeyShowsItself) {
    // Takes the service away completely, so the text and its entries have to manage without a
    // lookup.
    framework::Core::Deinitialize();
    framework::Core::Reset();
    LocalizedText text("score", {LocalizedEntry("1", false)});
    // The key is shown as it is, and the parameter "1" is not used.
    EXPECT_EQ(text.Value(), "score");
    EXPECT_EQ(LocalizedEntry("coins").Value(), "coins");
}

}  // namespace
}  // namespace content::testing
