#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text/TextShaper.h"
#include "platform/ui/FallbackFontFace.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/FreeTypeFace.h"
#include "tests/support/EngineFixture.h"

namespace {

class TextShaperTest : public testing_support::EngineFixture {
protected:
    // The shaper over the face the built-in font draws `character` with.
    std::unique_ptr<text::TextShaper> ShaperFor(char32_t character) {
        auto* faces = dynamic_cast<ui::FallbackFontFace*>(&ui::FontLibrary::Builtin()->face());
        if (faces == nullptr) {
            return nullptr;
        }
        auto* face = dynamic_cast<ui::FreeTypeFace*>(faces->FaceFor(character));
        return face != nullptr ? text::TextShaper::Open(face->file(), face->faceIndex()) : nullptr;
    }
};

TEST_F(TextShaperTest, ADevanagariConjunctBecomesFewerGlyphsThanCodePoints) {
    auto shaper = ShaperFor(U'\u0915');
    ASSERT_NE(shaper, nullptr);
    // KA + VIRAMA + SSA (three code points) is the conjunct KSSA.
    const auto conjunct = shaper->Shape("\u0915\u094D\u0937", 32);
    ASSERT_FALSE(conjunct.empty());
    EXPECT_LT(conjunct.size(), 3u);
    for (const auto& glyph : conjunct) {
        EXPECT_NE(glyph.glyphId, 0u);
    }
    // The vowel sign I is drawn before its consonant although it follows it.
    const auto ki = shaper->Shape("\u0915\u093F", 32);
    ASSERT_EQ(ki.size(), 2u);
    EXPECT_EQ(ki[0].cluster, ki[1].cluster) << "one cluster, reordered inside";
}

TEST_F(TextShaperTest, ThaiMarksStackAndMoveWithTheirConsonant) {
    auto shaper = ShaperFor(U'\u0E17');
    ASSERT_NE(shaper, nullptr);
    // THO THAHAN + SARA II + MAI EK: a vowel and a tone mark stacked above the consonant.
    const auto stacked = shaper->Shape("\u0E17\u0E35\u0E48", 32);
    ASSERT_EQ(stacked.size(), 3u);
    EXPECT_GT(stacked[0].xAdvance, 0);
    EXPECT_FLOAT_EQ(stacked[1].xAdvance, 0);
    EXPECT_FLOAT_EQ(stacked[2].xAdvance, 0);
    // Without the vowel the tone mark takes its lower form.
    const auto alone = shaper->Shape("\u0E17\u0E48", 32);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_NE(alone[1].glyphId, stacked[2].glyphId);
    // Over the tall PO PLA the vowel moves left, clear of the consonant's stem.
    const auto tall = shaper->Shape("\u0E1B\u0E35", 32);
    ASSERT_EQ(tall.size(), 2u);
    EXPECT_LT(tall[1].xOffset, 0);
}

TEST_F(TextShaperTest, TellsWhichTextsNeedShaping) {
    EXPECT_FALSE(text::TextShaper::NeedsShaping("START"));
    EXPECT_FALSE(text::TextShaper::NeedsShaping("\u5F00\u59CB"));
    EXPECT_FALSE(text::TextShaper::NeedsShaping("\uFE91"));
    EXPECT_TRUE(text::TextShaper::NeedsShaping("\u0915\u094D\u0937"));
    EXPECT_TRUE(text::TextShaper::NeedsShaping("\u0E17\u0E35"));
    EXPECT_TRUE(text::TextShaper::NeedsShaping("e\u0301"));
    EXPECT_EQ(text::TextShaper::Open("/no/such/font.ttf"), nullptr);
}

}  // namespace
