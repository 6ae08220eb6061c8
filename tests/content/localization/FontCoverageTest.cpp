/*
 * Checks whether a font can draw the texts of a language, using fake fonts built from a name and a
 * set of characters. The fixture starts the localization service with four small translations that
 * lead the scan to different outcomes. The tests then call the service and compare its answer with
 * the console lines, so the console is emptied before they begin. The default font is static
 * state, so the test that sets it puts null there at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/FrameworkException.h"
#include "framework/text/FontUtility.h"
#include "tests/content/support/LocalizationFixture.h"
#include "tests/support/FakeFontFace.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

// Holds no digits, braces or umlauts, so a test adds just the extra characters it needs.
const std::u32string kLatinCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ !:";

class FontCoverageTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        TestConfig config;
        config.languages = {{"English"}, {"German"}, {"Arabic"}, {"French"}};
        config.translations = {
            {"english", R"({"a": "START", "b": "{0} M", "c": "{{BRACES}}"})"},
            {"german", R"({"a": "LOS", "b": "ZURÜCK"})"},
            {"arabic", R"({"a": "ابدأ"})"},
            {"french", R"({"a": "OK}", "b": "JOUER"})"},
        };
        // The exclusion goes by font name, so a fake font called Latin is refused for Arabic
        // whatever characters it holds.
        config.extra = R"("fontsConfiguration": [
            {"fontName": "Latin", "lineHeightOffset": 1, "unsupportedLanguages": ["Arabic"]}])";
        Start(config);
        console->clear();
    }
};

TEST_F(FontCoverageTest, AFontServesALanguageOnlyWhenItHasEveryCharacter) {
    // The 0 of "{0} M" is not in this font, yet English passes because the placeholder is skipped;
    // "{{BRACES}}" does need the two added braces.
    auto latin = support::FakeFont("Latin", kLatinCapitals + U"{}");
    EXPECT_TRUE(service().ValidateFont(latin, "English"))
        << "placeholders are not drawn; doubled braces are";
    EXPECT_FALSE(service().ValidateFont(latin, "German"));
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              std::vector<std::string>{"Unsupported character 'Ü' (220) in text \"ZURÜCK\""});
    // With the console emptied, another scan of ZURÜCK would warn again, so silence shows that the
    // first answer was kept.
    console->clear();
    EXPECT_FALSE(service().ValidateFont(latin, "German"));
    EXPECT_TRUE(service().ValidateFont(latin, "English"));
    EXPECT_TRUE(console->texts().empty()) << "each font and language is scanned once";
}

TEST_F(FontCoverageTest, DoubledBracesAreTestedAgainstTheFont) {
    auto noBraces = support::FakeFont("NoBraces", kLatinCapitals);
    // The closing brace is missing from the font as well, but one warning is expected, for the
    // opening brace that comes first.
    EXPECT_FALSE(service().ValidateFont(noBraces, "English"));
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              std::vector<std::string>{"Unsupported character '{' (123) in text \"{{BRACES}}\""});
}

TEST_F(FontCoverageTest, AnUnmatchedBraceIsReportedAndTheScanGoesOn) {
    auto latin = support::FakeFont("Latin", kLatinCapitals);
    // The stray brace does not count as a character to draw: this font lacks it and still passes.
    EXPECT_TRUE(service().ValidateFont(latin, "French"));
    EXPECT_EQ(Lines(ConsoleLevel::Warning),
              std::vector<std::string>{"Incorrect curly brackets sequence in phrase 'OK}'"});
}

TEST_F(FontCoverageTest, AFontConfiguredWithoutALanguageIsNotScanned) {
    auto everything = support::FakeFont("Latin", kLatinCapitals + U"ابدأ");
    EXPECT_FALSE(service().ValidateFont(everything, "Arabic"));
    EXPECT_TRUE(console->texts().empty());
    auto other = support::FakeFont("Other", kLatinCapitals + U"ابدأ");
    EXPECT_TRUE(service().ValidateFont(other, "Arabic"));
}

TEST_F(FontCoverageTest, TheCurrentLanguageFallsBackToTheDefaultFont) {
    auto fallback = support::FakeFont("Fallback", kLatinCapitals + U"Ü{}");
    framework::FontUtility::SetDefaultFont(fallback);
    auto latin = support::FakeFont("Latin", kLatinCapitals + U"{}");
    service().SetActiveLanguage("German");
    // Latin has no Ü, so German gets the fallback, while English gets back the very font that was
    // passed in.
    EXPECT_EQ(service().ValidateFontForCurrentLanguage(latin), fallback);
    service().SetActiveLanguage("English");
    EXPECT_EQ(service().ValidateFontForCurrentLanguage(latin), latin);
    framework::FontUtility::SetDefaultFont(nullptr);
}

TEST_F(FontCoverageTest, MissingArgumentsGoToTheThrowPolicy) {
    auto latin = support::FakeFont("Latin", kLatinCapitals);
    EXPECT_THROW(service().FontSupportsLanguage(latin, nullptr), framework::ArgumentNullException);
    EXPECT_THROW(service().FontSupportsLanguage(nullptr, service().ActiveLanguage()),
                 framework::ArgumentNullException);
}

}  // namespace
}  // namespace content::testing
