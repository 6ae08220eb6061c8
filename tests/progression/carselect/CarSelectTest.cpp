#include <gtest/gtest.h>

#include <string>

#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/ScriptedAdKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/carselect/CarSelectPanel.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

using game::Board;

constexpr const char* kRows = "Canvas/carSelect/Body/List/Content/";
constexpr const char* kBanner = "Canvas/UnlockCarNotification/Banner";
constexpr const char* kSedan = "Canvas/carSelect/Body/List/Content/Sedan";
// The tints of a value bar in the scene: a drivable car and a locked one.
constexpr engine::Color kBarNormal{0.25f, 0.75f, 0.35f, 1};
constexpr engine::Color kBarLocked{0.55f, 0.55f, 0.55f, 1};
constexpr float kTimedUnlockSeconds = 43200;

// The shipped roster on the real main scene: car 0 and the two special cars drive, the other
// five ordinary cars wait for the timer or a video.
class CarSelectTest : public result_test::ResultPageFixture {
protected:
    game::BoardManager* boards() { return game::BoardManager::Instance(); }
    game::NewCarCounterManager* cars() { return game::NewCarCounterManager::Instance(); }

    void OpenCarSelect() {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/CarSelect"));
        RunFor(2);
        ASSERT_TRUE(boards()->CurrentBoardIs(Board::carSelect));
    }

    void BackToPlayMenu() {
        ui.PressBack();
        RunFor(2);
        ASSERT_TRUE(boards()->CurrentBoardIs(Board::playMenu));
    }

    // Taps the row's try control; the kit plays the video and rewards it, and the binding
    // brings the play menu back.
    void TryByVideo(const std::string& row) {
        game::ScriptedAdKit::Script().plan.shows.push_back(
            {game::ScriptedAdKit::Result::reward, 0.5, 1.0, true});
        ASSERT_TRUE(ui.Tap(row + "/Try"));
        ASSERT_EQ(game::LVPluginsBinding::Instance()->bonusType, game::BonusType::try_car);
        for (int frame = 0; frame < 600 && !boards()->CurrentBoardIs(Board::playMenu); ++frame) {
            RunFrames(1);
        }
        ASSERT_TRUE(boards()->CurrentBoardIs(Board::playMenu));
        RunFor(2);
    }

    // Moves the clock past the play menu's countdown and lets it tick once.
    void TimedUnlock() {
        AdvanceClock(kTimedUnlockSeconds);
        RunFor(1.1);
    }

    static engine::Color BarColor(const std::string& row) {
        return support::UiHarness::Find(row + "/Speed/Fill")->GetComponent<ui::Image>()->color;
    }

    static float Scroll() {
        return support::UiHarness::Find("Canvas/carSelect/Body/List")
            ->GetComponent<ui::ScrollRect>()
            ->verticalNormalizedPosition();
    }
};

TEST_F(CarSelectTest, TheBarsShowEachCarsPlaceInTheRostersRange) {
    OpenMain();
    OpenCarSelect();
    struct Case {
        const char* bar;
        float fill;
        const char* text;
    };
    // Speeds run from 0.9 (Van) to 1.2 (JetCar); the lightest car (Hatchback) has the fullest
    // weight bar.
    for (const Case c :
         {Case{"Hatchback/Speed", 1 / 3.0f, "33.33%"}, Case{"JetCar/Speed", 1, "100.00%"},
          Case{"Van/Speed", 0, "0.00%"}, Case{"Hatchback/Weight", 1, "100.00%"},
          Case{"MonsterTruck/Weight", 0, "0.00%"}}) {
        const std::string bar = std::string(kRows) + c.bar;
        EXPECT_NEAR(
            support::UiHarness::Find(bar + "/Fill")->GetComponent<ui::Image>()->fillAmount(),
            c.fill, 1e-4)
            << c.bar;
        EXPECT_EQ(ui.TextAt(bar + "/Value"), c.text) << c.bar;
    }
}

TEST_F(CarSelectTest, ALockedCarIgnoresTapsAndItsTryControlAsksForAVideo) {
    OpenMain();
    OpenCarSelect();
    EXPECT_FALSE(support::UiHarness::Tappable(kSedan));
    EXPECT_TRUE(ui.IsActive(std::string(kSedan) + "/Locked"));
    EXPECT_EQ(BarColor(kSedan), kBarLocked);
    ASSERT_TRUE(ui.Tap(std::string(kSedan) + "/Try"));
    EXPECT_EQ(game::LVPluginsBinding::Instance()->bonusType, game::BonusType::try_car);
    EXPECT_EQ(cars()->tryCarID, 1);
    EXPECT_EQ(cars()->SelectedCarID(), 0) << "nothing selected before the video";
}

TEST_F(CarSelectTest, ATriedCarIsSelectableAndKeepsItsLockedBarColours) {
    OpenMain();
    OpenCarSelect();
    TryByVideo(kSedan);
    EXPECT_EQ(cars()->SelectedCarID(), 1) << "the video's car is driven at once";
    // The video was asked for over the list, and its success lands on the play menu.
    EXPECT_FALSE(ui.IsActive("Canvas/carSelect/Body")) << "the list does not stay over the menu";
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/CarSelect"));
    RunFor(2);
    EXPECT_TRUE(ui.IsActive(std::string(kSedan) + "/Tried"));
    EXPECT_FALSE(ui.IsActive(std::string(kSedan) + "/Try"));
    EXPECT_FALSE(ui.IsActive(std::string(kSedan) + "/Locked"));
    EXPECT_EQ(BarColor(kSedan), kBarLocked);
    ASSERT_TRUE(ui.Tap(std::string(kRows) + "Hatchback"));
    RunFor(2);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/CarSelect"));
    RunFor(2);
    ASSERT_TRUE(ui.Tap(kSedan));
    RunFor(2);
    EXPECT_EQ(cars()->SelectedCarID(), 1);
    EXPECT_TRUE(boards()->CurrentBoardIs(Board::playMenu)) << "a selection goes back";
}

// The fault of comparing only "selectable": a tried car that the timer then unlocks would keep
// its try look and locked bars.
TEST_F(CarSelectTest, ATimedUnlockOfTheTriedCarShowsItUnlocked) {
    OpenMain();
    OpenCarSelect();
    TryByVideo(kSedan);
    TimedUnlock();
    ASSERT_TRUE(cars()->IsCarUnlocked(1));
    OpenCarSelect();
    EXPECT_TRUE(ui.IsActive(std::string(kSedan) + "/Unlocked"));
    EXPECT_FALSE(ui.IsActive(std::string(kSedan) + "/Tried"));
    EXPECT_EQ(BarColor(kSedan), kBarNormal);
}

TEST_F(CarSelectTest, TheFirstOpeningStartsAtTheTopAndALaterOneScrollsToTheUnlockedCar) {
    OpenMain();
    OpenCarSelect();
    EXPECT_FLOAT_EQ(Scroll(), 1) << "the first opening in the scene";
    BackToPlayMenu();
    TimedUnlock();
    ASSERT_TRUE(cars()->IsCarUnlocked(1));
    OpenCarSelect();
    // JetCar, MonsterTruck, Hatchback, Sedan, ...: the Sedan is at position 3 of 8.
    EXPECT_NEAR(Scroll(), 1 - 3.0f / 7.0f, 1e-3);
    EXPECT_EQ(game::CarSelectPanel::ShowSliderOnID, -1);
}

TEST_F(CarSelectTest, TheUnlockBannerOpensCarSelectFromThePlayMenu) {
    OpenMain();
    TimedUnlock();
    EXPECT_FALSE(ui.IsActive(kBanner)) << "half a second after the unlock";
    RunFor(1);
    ASSERT_TRUE(ui.Tap(kBanner));
    RunFor(1);
    EXPECT_TRUE(boards()->CurrentBoardIs(Board::carSelect));
    EXPECT_FALSE(ui.IsActive(kBanner));
}

TEST_F(CarSelectTest, TheUnlockBannerOnlyHidesOverTheLevelList) {
    OpenMain();
    TimedUnlock();
    RunFor(0.6);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/LevelSelect"));
    RunFor(1);
    ASSERT_TRUE(ui.Tap(kBanner));
    RunFor(1);
    EXPECT_TRUE(boards()->CurrentBoardIs(Board::levelSelect));
    EXPECT_FALSE(ui.IsActive(kBanner));
}

TEST_F(CarSelectTest, TheUnlockBannerLeavesByItselfAfterThreeSeconds) {
    OpenMain();
    TimedUnlock();
    RunFor(1);
    ASSERT_TRUE(ui.IsActive(kBanner));
    RunFor(3.5);
    EXPECT_FALSE(ui.IsActive(kBanner));
}

}  // namespace
