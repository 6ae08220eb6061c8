/*
 * Drives the language list of the real main scene through taps and checks what is active, what is
 * stored and which board comes back. Each test first arranges the stored settings and the device
 * language, then calls Launch, because the panel and the framework take their values while
 * starting. Much of the panel's state is static, so it outlives a scene and an engine restart;
 * Launch clears it to imitate a new process, while the stored settings carry over. The small
 * static helpers read the localization service, the settings store and the board manager directly,
 * so a test can compare them with what the screen shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/labels/Label.h"
#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardManager.h"
#include "progression/languages/LanguageButton.h"
#include "progression/languages/LanguagesPanel.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using game::Board;
using game::LanguagesPanel;

// A row's object carries the language's plain name, so appending "German" gives the tappable row
// and "German/Title" its label.
constexpr const char* kRows = "Canvas/languages/Body/List/Content/";

class LanguagesPanelTest : public run_test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        withFramework = true;
    }

    // The main scene as a process starts it, the framework coming up after it.
    void Launch() {
        // These statics would otherwise keep the list, the selection and the scroll target of the
        // previous launch in the same test binary.
        LanguagesPanel::ResetProcessState();
        game::GameManager::appStart = true;
        run_test::FrameworkSession::StartAfterFirstScene(engine());
        ASSERT_TRUE(LoadScene("Main"));
        // Tests read the board, the list and the stored language straight after Launch, so the
        // start-up work has to be done within these three seconds.
        RunFor(3);
    }

    // A new process on the same data, on a device set to `deviceLanguage`.
    void Relaunch(const std::string& deviceLanguage) {
        // The order matters: the old session ends before the engine restarts, and the device
        // language is set on the restarted engine but before Launch, where the framework picks its
        // language.
        run_test::FrameworkSession::Stop();
        Restart();
        device::StandIn<device::LinuxLocale>().SetLanguage(deviceLanguage);
        Launch();
    }

    // No active language reads as an empty string, so a test fails on a plain comparison instead
    // of dereferencing null.
    static std::string Active() {
        const framework::ILanguage* language = framework::Core::Localization()->ActiveLanguage();
        return language != nullptr ? language->Name() : std::string();
    }
    static std::string Stored() {
        return engine::Settings().GetString(LanguagesPanel::LanguagePrefsKey, "");
    }
    static bool OnBoard(Board board) {
        return game::BoardManager::Instance()->CurrentBoardIs(board);
    }
    // The names keep the order of the static list, so an index here is also the zero-based row
    // number.
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& language : LanguagesPanel::coreLanguages) {
            names.push_back(language.name);
        }
        return names;
    }
};

TEST_F(LanguagesPanelTest, TheFirstLaunchOffersTheListOnceAndTheChoiceOutlivesARelaunch) {
    device::StandIn<device::LinuxLocale>().SetLanguage("French");
    // The other tests store 1 under WasShowedOnLaunchPrefsKey before launching; here the key stays
    // unset, so the offer is still due.
    game::GameManager::SetAttemptsCounter(1);
    Launch();
    ASSERT_TRUE(OnBoard(Board::languages)) << "offered over the play menu";
    EXPECT_TRUE(LanguagesPanel::ChoosedLanguageOnLaunch());
    // Nothing has been tapped yet: coming up is enough to store the active language.
    EXPECT_EQ(Stored(), "French") << "the language the game came up in";
    EXPECT_TRUE(ui.IsActive(std::string(kRows) + "French/Selected"));
    EXPECT_FALSE(ui.IsActive(std::string(kRows) + "German/Selected"));

    ASSERT_TRUE(ui.Tap(std::string(kRows) + "German"));
    RunFor(1);
    EXPECT_EQ(Active(), "German");
    EXPECT_EQ(Stored(), "German");
    EXPECT_TRUE(OnBoard(Board::playMenu)) << "a choice goes back where the list was opened from";
    // The expected text comes from the localization service after the switch, so the check does
    // not depend on a particular translation, yet a label left in French fails it.
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/Start/Label"),
              framework::Core::Localization()->GetString("start"));

    // The device still says French while German is stored, which puts the two sources in conflict.
    Relaunch("French");
    EXPECT_EQ(Active(), "German") << "the player's choice wins over the device";
    EXPECT_FALSE(OnBoard(Board::languages)) << "offered once only";
    EXPECT_TRUE(OnBoard(Board::playMenu));
}

TEST_F(LanguagesPanelTest, RowsShowEachLanguageInItsOwnCapitals) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    Launch();
    EXPECT_EQ(ListedNames().front(), "English");
    EXPECT_EQ(ListedNames().size(), 24u);
    // The language is changed through the service, not by tapping a row, so the list is opened for
    // the first time with Turkish already active.
    framework::Core::Localization()->SetActiveLanguage("Turkish");
    game::BoardManager::Instance()->ShowBoard(Board::languages);
    RunFor(2);
    struct Case {
        const char* language;
        const char* shown;
    };
    // With Turkish active a Turkish "i" would gain a dot; each row keeps its own rules.
    const Case cases[] = {{"Turkish", "TÜRKÇE"},
                          {"Indonesian", "BAHASA INDONESIA"},
                          {"German", "DEUTSCH"},
                          {"Russian", "РУССКИЙ"}};
    // Indonesian is the telling row: Turkish capitals would turn it into "BAHASA İNDONESİA".
    // Russian shows that letters outside ASCII are raised too.
    for (const Case& c : cases) {
        EXPECT_EQ(ui.TextAt(std::string(kRows) + c.language + "/Title"), c.shown) << c.language;
    }
}

// An entry's index in languageOrder is the row it asks for, and rows nobody asked for are filled
// in the usual order of English, Arabic and so on. With {"Klingon", "Thai"} the unknown name
// leaves row 0 to English, Thai takes row 1 and Arabic follows.
TEST_F(LanguagesPanelTest, TheNamedLanguagesComeFirstInTheirOrder) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    Launch();
    struct Case {
        const char* what;
        std::vector<std::string> order;
        std::vector<std::string> first;
        const char* last;
    };
    // Index 27 lies past the last row, 23, so Arabic lands at the end of the list. The empty
    // entries ask for nothing, so ChineseSimplified moves up behind English.
    std::vector<std::string> pastTheEnd(30, "");
    pastTheEnd[27] = "Arabic";
    const Case cases[] = {
        {"two named",
         {"German", "French"},
         {"German", "French", "English", "Arabic"},
         "Vietnamese"},
        {"unknown names are left out",
         {"Klingon", "Thai"},
         {"English", "Thai", "Arabic"},
         "Vietnamese"},
        {"a place past the end is the end", pastTheEnd, {"English", "ChineseSimplified"}, "Arabic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is static; without the reset a case would start from the order the one before
        // it left.
        LanguagesPanel::ResetProcessState();
        engine::GameObject* object = engine::GameObject::Create("Panel");
        // The component is added while its object is inactive, so languageOrder is filled in
        // before activation lets the panel build its list.
        object->SetActive(false);
        object->AddComponent<LanguagesPanel>()->languageOrder = c.order;
        object->SetActive(true);
        RunFrames(1);
        const std::vector<std::string> names = ListedNames();
        // This has to be fatal: the next check steps an iterator forward from begin() and needs
        // that many names.
        ASSERT_EQ(names.size(), 24u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + c.first.size()), c.first);
        EXPECT_EQ(names.back(), c.last);
        engine::Destroy(object);
        RunFrames(1);
    }
}

// "Klingon" is in no list, so the device's Italian becomes active, and the stored value and the
// panel's selection both have to be corrected to match.
TEST_F(LanguagesPanelTest, AStoredLanguageThatNoLongerExistsGivesWayToTheActiveOne) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    engine::Settings().SetString(LanguagesPanel::LanguagePrefsKey, "Klingon");
    device::StandIn<device::LinuxLocale>().SetLanguage("Italian");
    Launch();
    EXPECT_EQ(Active(), "Italian");
    EXPECT_EQ(Stored(), "Italian");
    EXPECT_EQ(LanguagesPanel::selectedLanguage, "Italian");
}

TEST_F(LanguagesPanelTest, OpeningTheListScrollsToTheSelectedRow) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    engine::Settings().SetString(LanguagesPanel::LanguagePrefsKey, "French");
    Launch();
    ASSERT_EQ(LanguagesPanel::ShowSliderOnID, 7) << "French is the eighth row";
    // A list shorter than its rows, so there is something to scroll.
    auto* list = engine::GameObject::FindAtPath("Canvas/languages/Body/List");
    // The position has a meaning only when the content is taller than the view, hence the reduced
    // height.
    ui::RectTransform::Of(*list)->SetSizeDelta({860, 300});
    game::BoardManager::Instance()->ShowBoard(Board::languages);
    RunFor(1);
    const auto* scroll = list->GetComponent<ui::ScrollRect>();
    // Position 1 is the top and 0 the bottom. Row 7 of 24 sits at 7 / (24 - 1), about 0.304 of the
    // way down, which gives about 0.696.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 7.0f / 23, 1e-3f);
    EXPECT_EQ(LanguagesPanel::ShowSliderOnID, -1) << "only the first opening scrolls";

    // With a single language the list stays at its top, without dividing by nothing.
    LanguagesPanel::coreLanguages.resize(1);
    LanguagesPanel::languagesCount = 1;
    // Arms the one-time scroll again after the first opening set it to -1. With one language the
    // divisor, count minus one, is zero.
    LanguagesPanel::ShowSliderOnID = 0;
    // Leaving for another board first makes the next call a real opening of the list.
    game::BoardManager::Instance()->ShowBoard(Board::playMenu);
    game::BoardManager::Instance()->ShowBoard(Board::languages);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(LanguagesPanelTest, TheSettingsBoardsLegalButtonsReadInTheChosenLanguage) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    Launch();
    game::BoardManager::Instance()->ShowBoard(Board::settings);
    RunFor(2);
    ASSERT_TRUE(ui.IsActive("Canvas/settings/Body/PrivacyPolicy"));
    EXPECT_EQ(ui.TextAt("Canvas/settings/Body/PrivacyPolicy/Label"), "PRIVACY POLICY");
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Language"));
    RunFor(2);
    ASSERT_TRUE(ui.Tap(std::string(kRows) + "Turkish"));
    RunFor(1);
    ASSERT_TRUE(OnBoard(Board::settings));
    // Capitals by the Turkish rules: a dotted capital I.
    EXPECT_EQ(ui.TextAt("Canvas/settings/Body/PrivacyPolicy/Label"), "GİZLİLİK POLİTİKASI");
    EXPECT_EQ(ui.TextAt("Canvas/settings/Body/TermsOfService/Label"), "HİZMET ŞARTLARI");
}

TEST_F(LanguagesPanelTest, AChoiceReturnsToTheBoardTheListWasOpenedFrom) {
    engine::Settings().SetInt(LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    Launch();
    struct Case {
        Board from;
        Board back;
    };
    // The settings board and the result page get the player back, while the rate-me prompt is not
    // reopened and the play menu stands in for it.
    const Case cases[] = {{Board::settings, Board::settings},
                          {Board::resultPage, Board::resultPage},
                          {Board::rateMe, Board::playMenu}};
    for (const Case& c : cases) {
        game::BoardManager* boards = game::BoardManager::Instance();
        boards->ShowBoard(c.from);
        RunFor(1);
        boards->ShowBoard(Board::languages);
        RunFor(2);
        // Spanish is already active from the second case on, so this also shows that choosing the
        // current language still closes the list.
        ASSERT_TRUE(ui.Tap(std::string(kRows) + "Spanish"));
        RunFor(1);
        EXPECT_TRUE(boards->CurrentBoardIs(c.back)) << static_cast<int>(c.from);
    }
    EXPECT_EQ(Active(), "Spanish");

    // The settings board's way in, and the list's way back.
    game::BoardManager::Instance()->ShowBoard(Board::settings);
    RunFor(2);
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Language"));
    RunFor(2);
    EXPECT_TRUE(OnBoard(Board::languages));
    // Closing without a choice takes the same way back and leaves the language as it was.
    ASSERT_TRUE(ui.Tap("Canvas/languages/Controls/Close"));
    RunFor(1);
    EXPECT_TRUE(OnBoard(Board::settings));
    EXPECT_EQ(Active(), "Spanish");
}

}  // namespace
