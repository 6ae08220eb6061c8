/*
 * Checks the translations that ship with the game, read through the real configuration. The
 * fixture starts the service with the shipped data and copies the texts into a map by language and
 * key, which most of the tests walk through. They compare each language with English for missing
 * keys and placeholders, check the script of its letters and make sure that the default font can
 * draw the result. The last test restarts the core with several device locales. The tables of
 * exceptions and scripts have to be kept in step with the data.
 */
#include <gtest/gtest.h>

#include <unicode/uscript.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/localization/Language.h"
#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/text/FontUtility.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/FallbackFontFace.h"
#include "platform/ui/Font.h"
#include "platform/ui/FreeTypeFace.h"
#include "platform/ui/Utf8.h"
#include "tests/content/support/LocalizationFixture.h"

namespace content::testing {
namespace {

// Keys whose text may read the same in another language: the game's name, a unit, a loan word.
const std::set<std::string> kSameInEveryLanguage{"game_title", "distance_counter", "drift"};

// The writing systems each language's texts are written in (letters only).
const std::map<std::string, std::set<UScriptCode>> kScripts{
    {"Arabic", {USCRIPT_ARABIC}},
    {"ChineseSimplified", {USCRIPT_HAN}},
    {"ChineseTraditional", {USCRIPT_HAN}},
    {"Hindi", {USCRIPT_DEVANAGARI}},
    {"Japanese", {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA}},
    {"Korean", {USCRIPT_HANGUL}},
    {"Russian", {USCRIPT_CYRILLIC}},
    {"Thai", {USCRIPT_THAI}},
};

using Texts = std::map<std::string, std::string>;

class ShippedTranslationsTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        StartShipped();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // filled map.
        ASSERT_TRUE(framework::Core::IsInitialized());
        auto translations = framework::Core::Config()->GetPropertyTree(
            "localization/languageTranslationsCollection");
        ASSERT_NE(translations, nullptr);
        for (const std::string& name : service().GetAllLanguageNames()) {
            // The collection is keyed by lower-case names, so ChineseSimplified is found under
            // "chinesesimplified".
            auto subtree = translations->GetPropertyTree(InvariantLower(name));
            ASSERT_NE(subtree, nullptr) << name;
            for (const auto& entry : subtree->Entries()) {
                // Entries have to be plain values; a nested node has no leaf to read.
                ASSERT_TRUE(entry.leaf) << name << " " << entry.key;
                texts[name][entry.key] = entry.leaf->Value();
            }
        }
    }

    // Changes the letters A to Z alone, whatever the locale, and leaves the bytes of other UTF-8
    // characters as they are.
    static std::string InvariantLower(std::string text) {
        for (char& c : text) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return text;
    }

    // Counts opening braces that start a placeholder and steps over doubled ones, which are
    // literal. In "{{{0}}}" the first two braces are skipped, the third counts, and the result is
    // 1. It gives the number of placeholders, not their indexes.
    static int Placeholders(const std::string& text) {
        int count = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text.compare(at, 2, "{{") == 0 || text.compare(at, 2, "}}") == 0) {
                ++at;
            } else if (text[at] == '{') {
                ++count;
            }
        }
        return count;
    }

    // Maps the language name to its keys and texts; filled anew by SetUp for each test.
    std::map<std::string, Texts> texts;
};

TEST_F(ShippedTranslationsTest, EveryLanguageOfTheCultureTableIsThereWithEveryKey) {
    const std::vector<std::string> names = service().GetAllLanguageNames();
    // Fixed on purpose, so adding or removing a supported language means changing this number.
    EXPECT_EQ(names.size(), 24u);
    for (const std::string& name : names) {
        EXPECT_FALSE(Language::CultureInfos(name).empty()) << name;
        EXPECT_EQ(service().GetLanguage(name)->CultureInfo(), Language::CultureInfos(name)) << name;
    }
    const Texts& english = texts.at("English");
    // Guards the comparisons below, which would pass with nothing checked if English were empty.
    EXPECT_GE(english.size(), 40u);
    for (const auto& [language, values] : texts) {
        for (const auto& [key, text] : english) {
            // Fatal because the next line uses at, which throws for a missing key.
            ASSERT_TRUE(values.count(key)) << language << " lacks " << key;
            EXPECT_FALSE(values.at(key).empty()) << language << " " << key;
        }
        // Every English key was found above, so an equal count means that the two sets of keys are
        // the same.
        EXPECT_EQ(values.size(), english.size()) << language << " has keys English lacks";
    }
}

TEST_F(ShippedTranslationsTest, TextsAreTranslatedWithTheSamePlaceholders) {
    const Texts& english = texts.at("English");
    for (const auto& [language, values] : texts) {
        if (language == "English") {
            continue;
        }
        for (const auto& [key, text] : values) {
            // The listed keys may read like English, but their placeholders are still compared
            // below.
            if (!kSameInEveryLanguage.count(key)) {
                EXPECT_NE(text, english.at(key)) << language << " " << key << " is English";
            }
            EXPECT_EQ(Placeholders(text), Placeholders(english.at(key))) << language << " " << key;
        }
    }
}

TEST_F(ShippedTranslationsTest, EachLanguageIsWrittenInItsOwnScript) {
    for (const auto& [language, values] : texts) {
        // A language without an entry in the table is expected to use Latin letters.
        auto wanted =
            kScripts.count(language) ? kScripts.at(language) : std::set<UScriptCode>{USCRIPT_LATIN};
        for (const auto& [key, text] : values) {
            if (kSameInEveryLanguage.count(key)) {
                continue;
            }
            // The loop has no step of its own, because NextCodePoint moves the position past the
            // character it reads.
            for (std::size_t at = 0; at < text.size();) {
                const char32_t c = ui::NextCodePoint(text, at);
                // Set anew for each character, since ICU functions do nothing when they are handed
                // an error from an earlier call.
                UErrorCode status = U_ZERO_ERROR;
                const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
                // Digits, spaces and most punctuation are shared between scripts, and combining
                // marks take the script of their base letter, so neither says anything about the
                // language.
                if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) {
                    continue;
                }
                EXPECT_TRUE(wanted.count(script))
                    << language << " " << key << ": U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

TEST_F(ShippedTranslationsTest, EveryTextIsDrawnWithoutAMissingGlyph) {
    std::shared_ptr<ui::Font> font = framework::FontUtility::DefaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "Arial");
    // The check further down needs the single face behind a character, which only a fallback face
    // can tell.
    auto* faces = dynamic_cast<ui::FallbackFontFace*>(&font->face());
    ASSERT_NE(faces, nullptr);
    // Keeps one shaper per face, so a font file is opened once and not again for each text.
    std::map<const ui::IFontFace*, std::unique_ptr<text::TextShaper>> shapers;
    for (const auto& [language, values] : texts) {
        // Covers the texts as stored; the loop below repeats the check on the characters that are
        // really drawn.
        EXPECT_TRUE(service().ValidateFont(font, language)) << language;
        for (const auto& [key, value] : values) {
            // What is drawn: Arabic shaped into presentation forms and reordered.
            const std::string drawn = service().ApplyBiDi(value);
            for (std::size_t at = 0; at < drawn.size();) {
                const char32_t c = ui::NextCodePoint(drawn, at);
                EXPECT_TRUE(framework::FontUtility::FontHasCharacter(font.get(), c))
                    << language << " " << key << ": U+" << std::hex << static_cast<unsigned>(c);
            }
            if (!text::TextShaper::NeedsShaping(value)) {
                continue;
            }
            // Runs that need shaping are shaped with the face that holds their script.
            std::size_t at = 0;
            char32_t first = 0;
            // The condition does the work: it reads on until a code point of at least 0x0900 turns
            // up or the text ends. In a text such as "3 क" the digit and the space are passed
            // over, and first becomes U+0915.
            while (at < value.size() && (first = ui::NextCodePoint(value, at)) < 0x0900) {
            }
            auto* face = dynamic_cast<ui::FreeTypeFace*>(faces->FaceFor(first));
            ASSERT_NE(face, nullptr) << language << " " << key;
            auto& shaper = shapers[face];
            if (!shaper) {
                // The index matters as well as the file, since one font file can hold several
                // faces.
                shaper = text::TextShaper::Open(face->file(), face->faceIndex());
            }
            ASSERT_NE(shaper, nullptr);
            for (const text::ShapedGlyph& glyph : shaper->Shape(value, 32)) {
                // Glyph 0 is what a font gives for a character it does not have.
                EXPECT_NE(glyph.glyphId, 0u) << language << " " << key << " has a missing glyph";
            }
        }
    }
}

TEST_F(ShippedTranslationsTest, TheDeviceLanguagePicksTheTranslation) {
    struct Case {
        const char* locale;
        const char* start;
    };
    // Swahili does not ship, so its row expects the English text; zh_TW has to lead to the
    // traditional characters.
    for (const Case& c : {Case{"de_DE.UTF-8", "STARTEN"}, Case{"ar_SA.UTF-8", "ابدأ"},
                          Case{"zh_TW.UTF-8", "開始"}, Case{"sw_KE.UTF-8", "START"}}) {
        // SetUp has already started the core, so it has to be stopped before the first round too.
        framework::Core::Deinitialize();
        StartShipped(c.locale);
        EXPECT_EQ(service().GetString("start"), c.start) << c.locale;
    }
}

}  // namespace
}  // namespace content::testing
