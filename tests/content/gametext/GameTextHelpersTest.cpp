/*
 * Checks the static text helpers and two label helpers against a localization service started on a
 * small in-memory English and Japanese table. The lookup tests call the helpers directly and
 * compare the string returned. The label tests build a Label on a fixed font, pass it through a
 * helper and read back its text, mode and parameters. Switching the service's active language in
 * the middle of a test shows which results follow the language and which values survive the
 * switch.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/gametext/IgnoreLabelParameters.h"
#include "content/gametext/LocalizeKeys.h"
#include "content/gametext/LocalizeString.h"
#include "content/gametext/SetTextParameter.h"
#include "content/gametext/ShareKeys.h"
#include "framework/core/Core.h"
#include "tests/content/support/LabelFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

class GameTextHelpersTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        TestConfig config;
        config.languages = {{"English"}, {"Japanese"}};
        // The empty English "sorry" forces the default path, "too_many" has one slot more than the
        // tests pass values, and the Japanese "level" has no slot at all, so it reads the same
        // with or without parameters.
        config.translations = {
            {"english", R"({"target_counter": "TARGET {0}/{1}", "sorry": "",
                            "too_many": "{0} OF {1} IN {2}", "level": "LEVEL {0}",
                            "play_now": "PLAY!"})"},
            {"japanese", R"({"target_counter": "ターゲット {0}/{1}", "sorry": "すみません",
                             "too_many": "{0}", "level": "レベル", "play_now": "今すぐ"})"},
        };
        Start(config);
        // Drops what starting the service logged, so a test that counts errors sees its own calls
        // alone.
        console->clear();
    }

    Label& MakeLabel() {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->AddComponent<ui::RectTransform>()->SetSizeDelta({800, 100});
        auto* label = object->AddComponent<Label>();
        label->SetFont(support::FixedFont());
        label->defaultFontSize = 20;
        return *label;
    }
};

TEST_F(GameTextHelpersTest, LookupsFallBackToTheirDefaultsOnlyForEmptyTexts) {
    EXPECT_EQ(LocalizeString::GetLocalize(LocalizeKeys::Sorry_Key, LocalizeKeys::Sorry_Default),
              "Sorry")
        << "an empty translation";
    // An unknown key comes back as itself, which is not empty, so the default is not used. An
    // empty key does lead to the default.
    EXPECT_EQ(LocalizeString::GetLocalize("missing", "Default"), "missing")
        << "a missing key is the service's own answer";
    EXPECT_EQ(LocalizeString::GetLocalize("", "Default"), "Default");
    EXPECT_EQ(LocalizeString::GetLocalize("level"), "LEVEL {0}");
    const std::vector<std::string> values = {"2", "5"};
    EXPECT_EQ(LocalizeString::GetStringFormat("target_counter", "TARGET {0}/{1}", values),
              "TARGET 2/5");
    // The default is formatted with the same values as a translation would be.
    EXPECT_EQ(LocalizeString::GetStringFormat("sorry", "TARGET {0}/{1}", values), "TARGET 2/5");
    EXPECT_EQ(LocalizeString::GetStringFormat("sorry", "", values), "");
    service().SetActiveLanguage("Japanese");
    EXPECT_EQ(LocalizeString::GetLocalize(LocalizeKeys::Sorry_Key, LocalizeKeys::Sorry_Default),
              "すみません");
    EXPECT_EQ(LocalizeString::GetStringFormat("target_counter", "TARGET {0}/{1}", values),
              "ターゲット 2/5");
}

TEST_F(GameTextHelpersTest, ATranslationThatWantsMoreValuesShowsTheDefault) {
    const std::vector<std::string> values = {"1", "2"};
    // The English text needs slots 0 to 2 and two values are given, so formatting fails, one error
    // names the key, and the default becomes "1 OF 2".
    EXPECT_EQ(LocalizeString::GetStringFormat("too_many", "{0} OF {1}", values), "1 OF 2");
    const auto errors = Lines(ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"too_many\""), std::string::npos) << errors[0];
    EXPECT_EQ(LocalizeString::GetStringFormat("sorry", "{0} {1} {2}", values), "{0} {1} {2}")
        << "a default that wants more values shows unformatted";
}

TEST_F(GameTextHelpersTest, WithoutTheServiceEveryLookupGivesItsDefault) {
    // With the core down there is no service to ask, yet the default still has its slots filled.
    framework::Core::Deinitialize();
    framework::Core::Reset();
    EXPECT_EQ(LocalizeString::GetLocalize("level", "LEVEL"), "LEVEL");
    const std::vector<std::string> values = {"3"};
    EXPECT_EQ(LocalizeString::GetStringFormat("level", "LEVEL {0}", values), "LEVEL 3");
}

TEST_F(GameTextHelpersTest, ShareTextsComeFromTheirTablesAtRandom) {
    std::set<std::string> titles;
    std::set<std::string> messages;
    // With even odds among three messages, 200 draws miss one with a chance far below one in a
    // billion, so the test is random but stable.
    for (int i = 0; i < 200; ++i) {
        titles.insert(LocalizeString::GetRandomShareTitle());
        messages.insert(LocalizeString::GetRandomShareText());
    }
    // "download_now" has no entry in the English table and therefore shows as its own key.
    EXPECT_EQ(titles, (std::set<std::string>{"PLAY!", "download_now"}));
    EXPECT_EQ(messages.size(), 3u);
    std::string key = "kept";
    std::string text = "kept";
    // Both arguments are outputs; the "kept" start value reveals a key that was not written.
    ShareKeys::GetRandomShareKey(key, text);
    EXPECT_NE(key, "kept");
    // Key and default text must come from the same index of the two parallel tables.
    for (std::size_t i = 0; i < ShareKeys::ShareMessages_Keys.size(); ++i) {
        if (key == ShareKeys::ShareMessages_Keys[i]) {
            EXPECT_EQ(text, ShareKeys::ShareMessages_Defaults[i]);
        }
    }
}

TEST_F(GameTextHelpersTest, ANumberGoesIntoALabelsParameterOrBetweenAPlainTextsWords) {
    Label& label = MakeLabel();
    label.SetText(framework::LocalizationKey("level"));
    label.SetTextDirectly("shown directly");
    // For a label the words before and after are ignored: the text comes from "level", so no "!"
    // appears.
    SetTextParameter::SetValueTxt(&label, 12, "LEVEL ", "!");
    EXPECT_EQ(label.text(), "LEVEL 12") << "back to its key, the number as parameter 0";
    EXPECT_FALSE(label.UseNonLocalizedTextInput());
    // Clearing leaves the label in direct-text mode, so its old key does not show again.
    SetTextParameter::ClearValueTxt(&label);
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(label.UseNonLocalizedTextInput());

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<ui::Text>();
    SetTextParameter::SetValueTxt(plain, 1250, "EARNED: ", " coins");
    EXPECT_EQ(plain->text(), "EARNED: 1250 coins");
    SetTextParameter::ClearValueTxt(plain);
    EXPECT_EQ(plain->text(), "");
    // A null target is accepted and does nothing visible.
    SetTextParameter::SetValueTxt(nullptr, 1);
    SetTextParameter::ClearValueTxt(nullptr);
}

TEST_F(GameTextHelpersTest, ListedLanguagesShowTheLabelWithoutItsParameters) {
    Label& label = MakeLabel();
    label.SetText(framework::LocalizationKey("level"), "4");
    auto* ignore = label.gameObject().AddComponent<IgnoreLabelParameters>();
    ignore->ignoreLanguages = {"Japanese"};
    RunFrames(1);
    EXPECT_EQ(label.text(), "LEVEL 4");
    service().SetActiveLanguage("Japanese");
    EXPECT_EQ(label.text(), "レベル");
    EXPECT_TRUE(label.Parameters().empty());
    // The label may fill its empty list; the next switch hands it a fresh one all the same.
    label.SetParameter(0, "9");
    // The "4" from before the first switch returns, not the "9" written while Japanese was active.
    service().SetActiveLanguage("English");
    EXPECT_EQ(label.text(), "LEVEL 4");
    service().SetActiveLanguage("Japanese");
    EXPECT_TRUE(label.Parameters().empty());
    EXPECT_EQ(ignore->defaultParameters(), std::vector<std::string>{"4"});
}

}  // namespace
}  // namespace content::testing
