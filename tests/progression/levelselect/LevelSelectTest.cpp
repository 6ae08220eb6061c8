/*
 * Opens the level list from the play menu and checks that stored unlock flags, the buttons' looks
 * and their reaction to taps agree. Tests write the flags and the current level into the settings
 * before OpenMain, so the list is built from them. The helpers turn a row name into a scene path
 * and read its tint or the list's scroll position from the live components.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/levels/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using game::Board;

constexpr const char* kRows = "Canvas/levelSelect/Body/List/Content/";
constexpr const char* kList = "Canvas/levelSelect/Body/List";
constexpr engine::Color kLockedTint{0.35f, 0.35f, 0.35f, 1};

// The level list of the real main scene: three levels and the coming-soon button.
class LevelSelectTest : public run_test::RunFixture {
protected:
    // Goes through the real menu button and needs OpenMain to have run. The two seconds let the
    // board change finish before rows are read or tapped.
    void OpenLevelSelect() {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/LevelSelect"));
        RunFor(2);
        ASSERT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(Board::levelSelect));
    }

    static std::string Row(const char* name) { return std::string(kRows) + name; }

    static engine::Color Tint(const char* row) {
        return support::UiHarness::Find(Row(row) + "/Picture")->GetComponent<ui::Image>()->color;
    }

    static ui::ScrollRect& Scroll() {
        return *support::UiHarness::Find(kList)->GetComponent<ui::ScrollRect>();
    }
};

TEST_F(LevelSelectTest, EachButtonShowsTheStoredUnlockOfItsLevel) {
    withFramework = true;
    // The key is "lu" plus the level's number. Level11 has no key set here and is still open,
    // while Level13 without one stays locked.
    engine::Settings().SetInt("lu12", 1);
    OpenMain();
    OpenLevelSelect();
    struct Case {
        const char* row;
        const char* title;
        bool open;
    };
    for (const Case& level : {Case{"Level11", "LEVEL: 1", true}, Case{"Level12", "LEVEL: 2", true},
                              Case{"Level13", "LEVEL: 3", false}}) {
        SCOPED_TRACE(level.row);
        EXPECT_EQ(ui.TextAt(Row(level.row) + "/Title"), level.title);
        EXPECT_EQ(bool(support::UiHarness::Tappable(Row(level.row))), level.open);
        EXPECT_EQ(ui.IsActive(Row(level.row) + "/Locked"), !level.open);
        EXPECT_EQ(ui.IsActive(Row(level.row) + "/Unlocked"), level.open);
        EXPECT_EQ(Tint(level.row), level.open ? engine::Color::white() : kLockedTint);
    }
    EXPECT_TRUE(ui.IsActive(Row("ComingSoon") + "/ComingSoon"));
    EXPECT_FALSE(ui.IsActive(Row("ComingSoon") + "/Locked"));
    EXPECT_FALSE(support::UiHarness::Tappable(Row("ComingSoon"))) << "it never reacts";
}

TEST_F(LevelSelectTest, ATapOnAnUnlockedLevelMakesItCurrentAndLoadsIt) {
    engine::Settings().SetInt("lu12", 1);
    OpenMain();
    OpenLevelSelect();
    ASSERT_TRUE(ui.Tap(Row("Level12")));
    RunFor(2);
    EXPECT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(Board::playMenu));
    // The tap has to do both: load the scene and store 12, the level's number and not its row
    // index, as the current level.
    EXPECT_EQ(game::SceneLoader::Instance().LoadedScene(), "Level12");
    EXPECT_EQ(engine::Settings().GetInt("currentSelectedLevelPrefsID", -1), 12);
}

TEST_F(LevelSelectTest, ALevelUnlockedWhileTheListIsOpenTurnsClickableAtOnce) {
    OpenMain();
    OpenLevelSelect();
    ASSERT_FALSE(support::UiHarness::Tappable(Row("Level12")));
    // The argument is the zero-based row, so 1 means Level12. No frame runs before the checks, so
    // the button has to change within this call.
    game::LevelSelectController::Instance()->UnlockLevel(1);
    EXPECT_TRUE(support::UiHarness::Tappable(Row("Level12")));
    EXPECT_EQ(Tint("Level12"), engine::Color::white());
}

TEST_F(LevelSelectTest, TheFirstOpeningScrollsToTheCurrentLevelAndLaterOnesKeepThePlayersPlace) {
    engine::Settings().SetInt("lu12", 1);
    engine::Settings().SetInt("lu13", 1);
    engine::Settings().SetInt("currentSelectedLevelPrefsID", 13);
    OpenMain();
    OpenLevelSelect();
    // Level13 is button 2 of 4.
    EXPECT_NEAR(Scroll().verticalNormalizedPosition(), 1 - 2.0f / 3.0f, 1e-3);
    // The first opening left the list at about 0.333. Moving it to the top gives the second
    // opening a different place to keep; scrolling to Level13 again would bring 0.333 back.
    Scroll().SetVerticalNormalizedPosition(1);
    ui.PressBack();
    RunFor(2);
    ASSERT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(Board::playMenu));
    OpenLevelSelect();
    EXPECT_FLOAT_EQ(Scroll().verticalNormalizedPosition(), 1);
}

}  // namespace
