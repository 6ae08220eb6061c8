/*
 * Checks which characters a font is said to have, when a text is moved to the default font, and
 * which font that default is. Fake fonts with a fixed character set make the answers predictable,
 * and captured console text shows the warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/FontUtility.h"
#include "platform/ui/FontLibrary.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeFontFace.h"

namespace framework {
namespace {

class FontUtilityTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
    }
};

TEST_F(FontUtilityTest, ControlsAndTheApostropheArePresentInEveryFont) {
    auto empty = support::FakeFont("Empty", U"");
    // The font is made with no characters, so a true answer for these six has to come from
    // FontUtility and not from the font.
    for (char32_t c : {U'\t', U'\n', U'\r', U'\u007F', U'\u00A0', U'\u2019'}) {
        EXPECT_TRUE(FontUtility::FontHasCharacter(empty.get(), c)) << static_cast<int>(c);
    }
    EXPECT_FALSE(FontUtility::FontHasCharacter(empty.get(), U'a'));
    EXPECT_FALSE(FontUtility::FontHasCharacter(nullptr, U'a'));
}

TEST_F(FontUtilityTest, ATextTheFontCannotDrawGetsTheDefaultFontAfterOneWarning) {
    auto plain = support::FakeFont("Plain", U"CAFE ");
    support::ConsoleCapture console;
    EXPECT_EQ(FontUtility::ValidateText(plain, "CAFE CAFE"), plain);
    // É is code point 201 and the first character that Plain lacks. È is missing too, yet one
    // warning is expected for the whole text.
    EXPECT_EQ(FontUtility::ValidateText(plain, "CAFÉ CRÈME"), FontUtility::DefaultFont());
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{"Unsupported character É (201) in text \"CAFÉ CRÈME\""});
}

TEST_F(FontUtilityTest, TheDefaultFontIsTheBuiltinOneUnlessAnotherIsAlive) {
    EXPECT_EQ(FontUtility::DefaultFont(), ui::FontLibrary::Builtin());
    {
        auto chosen = support::FakeFont("Chosen", U"A");
        FontUtility::SetDefaultFont(chosen);
        // The block holds the test's own reference to the font. Once it ends the builtin font is
        // expected again, so SetDefaultFont must not keep the chosen one alive.
        EXPECT_EQ(FontUtility::DefaultFont(), chosen);
    }
    EXPECT_EQ(FontUtility::DefaultFont(), ui::FontLibrary::Builtin()) << "the chosen one is gone";
}

}  // namespace
}  // namespace framework
