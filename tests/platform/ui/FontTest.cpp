/*
 * Tests font lookup, character coverage, fallback between faces and the measurements used to lay
 * out text. Some tests read real fonts, which must be installed on the system, and mostly compare
 * measurements with each other instead of with fixed numbers. Others put a made-up face with round
 * numbers behind the same font class, so that exact results can be worked out by hand. Fonts come
 * from a library shared by all callers, and a font passes its questions on to one or more faces.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "tests/support/EngineFixture.h"

namespace {

// A missing font is recorded as a failure under its name, and null is still returned.
class FontTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<ui::Font> Load(const char* name) {
        auto font = ui::FontLibrary::Get(name);
        EXPECT_NE(font, nullptr) << name;
        return font;
    }
};

TEST_F(FontTest, FindsTheDebianFontsByFamilyAndTheBuiltinByItsResourceName) {
    EXPECT_EQ(Load("DejaVu Sans")->face().familyName(), "DejaVu Sans");
    EXPECT_EQ(Load("WenQuanYi Micro Hei")->face().familyName(), "WenQuanYi Micro Hei");
    EXPECT_EQ(ui::FontLibrary::Builtin()->face().familyName(), "DejaVu Sans");
    // The built-in font answers to its resource name while its glyphs come from another family, so
    // name and family differ.
    EXPECT_EQ(ui::FontLibrary::Builtin()->name(), "Arial");
    // An unknown family gives null and not the built-in font.
    EXPECT_EQ(ui::FontLibrary::Get("No Such Family Anywhere"), nullptr);
}

TEST_F(FontTest, CoversLatinHebrewArabicAndLeavesCjkToTheCjkFont) {
    const auto dejavu = Load("DejaVu Sans");
    const auto wqy = Load("WenQuanYi Micro Hei");
    struct Case {
        const char* text;
        bool inDejaVu;
        bool inWqy;
    };
    const Case cases[] = {
        {"Airtime", true, true},
        {"\u05e9\u05dc\u05d5\u05dd", true, false},        // Hebrew letters
        {"\u0645\u0631\u062d\u0628\u0627", true, false},  // Arabic letters
        {"\ufee3\ufeae\ufea3\ufe92\ufe8e", true, false},  // Arabic presentation forms
        {"\u4e2d\u6587", false, true},                    // CJK ideographs
    };
    for (const Case& c : cases) {
        // The answer is true only if the font can draw the whole text, so each sample stays within
        // one script.
        EXPECT_EQ(dejavu->RequestCharactersInTexture(c.text), c.inDejaVu) << c.text;
        EXPECT_EQ(wqy->RequestCharactersInTexture(c.text), c.inWqy) << c.text;
        if (c.inDejaVu) {
            EXPECT_GT(dejavu->MeasureWidth(c.text, 24), 0) << c.text;
        }
    }
    EXPECT_FALSE(dejavu->HasCharacter(U'\u4e2d'));
    EXPECT_TRUE(dejavu->HasCharacter(U'\u05d0'));
}

TEST_F(FontTest, TheBuiltinFontFallsBackToFacesForEveryOtherScript) {
    const auto builtin = ui::FontLibrary::Builtin();
    const auto dejavu = Load("DejaVu Sans");
    struct Case {
        const char* what;
        char32_t character;
        const char* family;
    };
    const Case cases[] = {
        {"Latin", U'A', "DejaVu Sans"},
        {"Arabic form", U'\ufefb', "DejaVu Sans"},
        {"CJK", U'\u4e2d', "WenQuanYi Micro Hei"},
        {"Hangul", U'\ud55c', "WenQuanYi Micro Hei"},
        {"Thai", U'\u0e01', "Loma"},
        {"Devanagari", U'\u0915', "Lohit Devanagari"},
    };
    for (const Case& c : cases) {
        // The face is chosen per character, so one string may draw on several faces.
        ui::IFontFace* face = builtin->FaceFor(c.character);
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(face->familyName(), c.family) << c.what;
        EXPECT_TRUE(builtin->HasCharacter(c.character)) << c.what;
        EXPECT_GT(builtin->Advance(c.character, 20), 0) << c.what;
    }
    EXPECT_FALSE(builtin->HasCharacter(U'\U0010FFFD')) << "no face has private-use characters";
    // A font read from one file has that file's characters, for measuring as for coverage.
    EXPECT_FALSE(dejavu->HasCharacter(U'\u4e2d'));
    EXPECT_EQ(dejavu->FaceFor(U'\u4e2d'), nullptr);
    // A character without a face takes no room when measured.
    EXPECT_FLOAT_EQ(dejavu->Advance(U'\u4e2d', 20), 0);
    EXPECT_FLOAT_EQ(builtin->Advance(U'A', 20), dejavu->Advance(U'A', 20));
    // A fallback glyph is scaled into the first face's units: an ideograph is about one em.
    EXPECT_NEAR(builtin->Advance(U'\u4e2d', 20), 20, 2);
    // The line height comes from the first face alone, so a line does not grow when a fallback
    // glyph appears in it.
    EXPECT_FLOAT_EQ(builtin->LineHeight(20), dejavu->LineHeight(20));
}

TEST_F(FontTest, GlyphMetricsScaleWithSizeAndFollowTheFontsDesign) {
    const auto dejavu = Load("DejaVu Sans");
    // Lining digits share one advance, so columns of numbers line up.
    for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
        EXPECT_FLOAT_EQ(dejavu->Advance(digit, 20), dejavu->Advance(U'0', 20));
    }
    EXPECT_GT(dejavu->Advance(U'W', 20), dejavu->Advance(U'i', 20));
    // Exact doubling means that advances are not rounded to whole pixels at each size.
    EXPECT_FLOAT_EQ(dejavu->Advance(U'W', 40), 2 * dejavu->Advance(U'W', 20));
    EXPECT_FLOAT_EQ(dejavu->MeasureWidth("iiii", 30), 4 * dejavu->Advance(U'i', 30));
    EXPECT_GT(dejavu->Ascent(30), 0);
    EXPECT_LT(dejavu->Descent(30), 0);
    // The descent is negative, so subtracting it adds the part below the baseline.
    EXPECT_GE(dejavu->LineHeight(30), dejavu->Ascent(30) - dejavu->Descent(30));

    ui::CharacterInfo info;
    ASSERT_TRUE(dejavu->GetCharacterInfo(U'H', info, 32));
    // Character info holds whole pixels, while Advance keeps the fraction, so the two agree only
    // after rounding.
    EXPECT_EQ(info.advance, static_cast<int>(std::lround(dejavu->Advance(U'H', 32))));
    EXPECT_GT(info.glyphHeight(), 0);
    EXPECT_LE(info.maxY, static_cast<int>(std::ceil(dejavu->Ascent(32))));
    EXPECT_FALSE(dejavu->GetCharacterInfo(U'\u4e2d', info, 32));

    // An ideograph fills exactly one em.
    const auto wqy = Load("WenQuanYi Micro Hei");
    EXPECT_FLOAT_EQ(wqy->Advance(U'\u4e2d', 20), 20);
}

TEST_F(FontTest, KerningTightensPairsWhereTheFontHasIt) {
    const auto dejavu = Load("DejaVu Sans");
    // Whether there is kerning depends on the installed font file, so the test is skipped and does
    // not fail without it.
    if (!dejavu->face().hasKerning()) {
        GTEST_SKIP() << "this build of DejaVu Sans has no kerning table";
    }
    const float apart = dejavu->Advance(U'A', 40) + dejavu->Advance(U'V', 40);
    // MeasureWidth applies kerning between neighbours, so the pair is narrower than its two
    // advances added up.
    EXPECT_LT(dejavu->MeasureWidth("AV", 40), apart);
    EXPECT_LT(dejavu->Kerning(U'A', U'V', 40), 0);
}

// A face with round numbers: 1000 units per em, every glyph 500 wide, one kerned pair.
class FakeFace final : public ui::IFontFace {
public:
    std::string familyName() const override { return "Fake"; }
    float unitsPerEm() const override { return 1000; }
    float ascender() const override { return 800; }
    float descender() const override { return -200; }
    // Taken as the whole distance from one baseline to the next, not as extra space: 1200 units at
    // size 20 give a line height of 24.
    float lineGap() const override { return 1200; }
    bool hasKerning() const override { return true; }
    // The question mark is the one character this face lacks, which gives the tests a gap in
    // coverage.
    bool Glyph(char32_t c, ui::GlyphMetrics& m) override {
        if (c == U'?') {
            return false;
        }
        // Advance 500, then a box from 0 to 500 across and from 0 to 700 up, standing on the
        // baseline.
        m = {500, 0, 500, 0, 700};
        return true;
    }
    float Kerning(char32_t l, char32_t r) override { return l == U'T' && r == U'o' ? -100 : 0; }
};

TEST_F(FontTest, AReplacedFaceServesEveryMeasurement) {
    auto font = std::make_shared<ui::Font>("Fake", std::make_unique<FakeFace>(), 10);
    ui::FontLibrary::Register("Fake", font);
    EXPECT_EQ(ui::FontLibrary::Get("Fake"), font);
    // Each glyph is 500 / 1000 x 20 = 10 wide, and the pair "To" is pulled together by 100 / 1000
    // x 20 = 2, which makes 28.
    EXPECT_FLOAT_EQ(font->MeasureWidth("Tox", 20), 3 * 10 - 2);
    EXPECT_FLOAT_EQ(font->LineHeight(20), 24);
    // Without a size the font's own size of 10 applies: 1.2 x 10 = 12.
    EXPECT_EQ(font->lineHeight(), 12);
    EXPECT_FALSE(font->RequestCharactersInTexture("a?b"));
    EXPECT_TRUE(font->RequestCharactersInTexture("a\nb\tc")) << "breaks and tabs are not drawn";
    // The character that is not covered adds nothing, so two glyphs of 10 remain.
    EXPECT_FLOAT_EQ(font->MeasureWidth("a?b", 20), 20);
    // The library outlives this test, so the made-up font is removed before another test can find
    // it.
    ui::FontLibrary::Clear();
}

TEST_F(FontTest, BoldAndItalicChangeTheMetricsAsFreeTypeDrawsThem) {
    auto font = std::make_shared<ui::Font>("Fake", std::make_unique<FakeFace>(), 10);
    // At 48 px a glyph is 24 px wide and 33.6 px tall: bold adds a 24th of an em (2 px) to the
    // advance, the width and the top; italic shears the top 33.6 x 0.2126 = 7.1 px right.
    ui::CharacterInfo normal, bold, italic, both;
    ASSERT_TRUE(font->GetCharacterInfo(U'a', normal, 48, ui::FontStyle::Normal));
    ASSERT_TRUE(font->GetCharacterInfo(U'a', bold, 48, ui::FontStyle::Bold));
    ASSERT_TRUE(font->GetCharacterInfo(U'a', italic, 48, ui::FontStyle::Italic));
    ASSERT_TRUE(font->GetCharacterInfo(U'a', both, 48, ui::FontStyle::BoldAndItalic));
    EXPECT_EQ(normal.advance, 24);
    EXPECT_EQ(bold.advance, 26);
    EXPECT_EQ(italic.advance, 24);
    EXPECT_EQ(both.advance, 26);
    // The edges are whole pixels, so rounding may shift a difference by one.
    EXPECT_NEAR(bold.maxX - normal.maxX, 2, 1);
    EXPECT_NEAR(bold.maxY - normal.maxY, 2, 1);
    EXPECT_NEAR(italic.maxX - normal.maxX, 7, 1);
    EXPECT_EQ(italic.minX, normal.minX) << "nothing below the baseline to shear left";
    EXPECT_GT(both.maxX, italic.maxX);
    EXPECT_FLOAT_EQ(font->Advance(U'a', 48, ui::FontStyle::Bold), 26);
    // Bold widens every glyph, not the text once: 2 x (24 + 2) = 52.
    EXPECT_FLOAT_EQ(font->MeasureWidth("ab", 48, ui::FontStyle::Bold), 52);

    // The real face draws the same: a bold glyph is wider than the regular one by about as much.
    const auto dejavu = Load("DejaVu Sans");
    ui::GlyphBitmap regularH, boldH, italicH;
    // Rasterizing goes straight to the face, so these widths come from drawn bitmaps and not from
    // the computed metrics above.
    ASSERT_TRUE(dejavu->face().Rasterize(U'H', 48, ui::FontStyle::Normal, regularH));
    ASSERT_TRUE(dejavu->face().Rasterize(U'H', 48, ui::FontStyle::Bold, boldH));
    ASSERT_TRUE(dejavu->face().Rasterize(U'H', 48, ui::FontStyle::Italic, italicH));
    EXPECT_NEAR(boldH.width - regularH.width, 2, 1);
    // The shear grows with the height of the glyph, so only a lower bound is checked here.
    EXPECT_GT(italicH.width, regularH.width + 4);
}

}  // namespace
