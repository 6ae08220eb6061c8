/*
 * Exercises the board manager: which board is hidden and shown in what order, how overlays and
 * queued boards behave, and what follows a switch, such as a sound, video buttons or shared
 * elements. Build() creates the boards, and the attached log records each hide and show as text.
 * The log can be read right after ShowBoard(), but the slides take time, so checks on visible
 * bodies come after RunFor().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/boards/CommonBoardElement.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/BoardLog.h"

namespace {

using game::Board;
using game::BoardAnim;
using game::BoardManager;
using Entries = std::vector<std::string>;

class BoardManagerTest : public progression_test::ProgressionFixture {
protected:
    // A canvas with the boards play menu, level select, car select and rate me (an overlay),
    // each with one sliding body and the play menu with a dimmer; all built in one batch so
    // the boards wake up with their lists filled, as a loaded scene does.
    void Build() {
        engine::LifecycleBatch batch(engine());
        ui::Canvas& canvas = MakeCanvas();
        manager = engine::GameObject::Create("BoardManager")->AddComponent<BoardManager>();
        // The list is indexed by the Board value; only the four boards created below get an entry.
        manager->boards.resize(13);
        for (Board board : {Board::playMenu, Board::levelSelect, Board::carSelect, Board::rateMe}) {
            ui::RectTransform& root =
                MakeStretched(canvas.gameObject(), support::BoardLog::Name(board));
            auto* anim = root.gameObject().AddComponent<BoardAnim>();
            anim->guiRectAnims.emplace_back(&MakeSlide(root.gameObject(), "Body"));
            // Only rateMe is an overlay: showing it leaves the board beneath in place.
            anim->dontHideOther = board == Board::rateMe;
            manager->boards[static_cast<std::size_t>(board)] = anim;
        }
        BoardAnim* menu = manager->GetBoard(Board::playMenu);
        menu->guiImageAnims.emplace_back(&MakeFade(menu->gameObject(), "Dimmer", {0, 0, 0, 0.6f}));
        auto* sfx = engine::GameObject::Create("Sfx")->AddComponent<game::SfxManager>();
        // Clips are indexed by ClipType as well, and the slide sound is the only one these tests
        // load.
        sfx->clips.resize(game::kClipTypeCount);
        sfx->clips[static_cast<int>(game::ClipType::buttonSlide)] =
            audio::AudioClip::Load("buttonSlide");
        log.Attach(*manager);
    }

    // Reads whether the body object is active, which changes only when its slide has finished
    // hiding, unlike the board's isShown flag.
    bool BodyVisible(Board board) {
        return manager->GetBoard(board)->transform().Find("Body")->gameObject().activeSelf();
    }
    audio::AudioSource& slideSound() {
        return *game::SfxManager::Instance()->source(game::ClipType::buttonSlide);
    }

    BoardManager* manager = nullptr;
    support::BoardLog log;
};

TEST_F(BoardManagerTest, BoardsStartHiddenAndSwitchWithHideBeforeShow) {
    Build();
    EXPECT_FALSE(BodyVisible(Board::playMenu));
    EXPECT_EQ(BoardManager::Instance(), manager);
    manager->ShowBoard(Board::playMenu);
    manager->ShowBoard(Board::levelSelect);
    // The first call logs a hide too: playMenu counts as the current board before anything has
    // been shown, and the current board is hidden before the next one is shown, even when they are
    // the same.
    EXPECT_EQ(log.entries,
              (Entries{"hide playMenu", "show playMenu", "hide playMenu", "show levelSelect"}));
    EXPECT_TRUE(manager->CurrentBoardIs(Board::levelSelect));
    RunFor(3);
    EXPECT_FALSE(BodyVisible(Board::playMenu));
    EXPECT_TRUE(BodyVisible(Board::levelSelect));
    EXPECT_FALSE(
        manager->GetBoard(Board::playMenu)->transform().Find("Dimmer")->gameObject().activeSelf());
}

TEST_F(BoardManagerTest, ShowingTheCurrentBoardHidesAndShowsItAgain) {
    Build();
    manager->ShowBoard(Board::levelSelect);
    RunFor(3);
    // Drops the entries of the first switch, so the comparison covers the repeated call alone.
    log.entries.clear();
    manager->ShowBoard(Board::levelSelect);
    EXPECT_EQ(log.entries, (Entries{"hide levelSelect", "show levelSelect"}));
    RunFor(3);
    EXPECT_TRUE(BodyVisible(Board::levelSelect));
    EXPECT_TRUE(manager->GetBoard(Board::levelSelect)->isShown);
}

TEST_F(BoardManagerTest, AnOverlayLeavesTheBoardUnderItAndOnlyItLeavesAfterwards) {
    Build();
    manager->ShowBoard(Board::playMenu);
    manager->ShowBoard(Board::rateMe);
    RunFor(3);
    EXPECT_TRUE(BodyVisible(Board::playMenu));
    EXPECT_TRUE(BodyVisible(Board::rateMe));
    // The overlay becomes the current board although playMenu is still visible under it.
    EXPECT_FALSE(manager->CurrentBoardIs(Board::playMenu));
    manager->ShowBoard(Board::carSelect);
    RunFor(3);
    EXPECT_FALSE(BodyVisible(Board::rateMe));
    // Only the current board, rateMe, is hidden by this switch. PlayMenu was left behind by the
    // overlay and so stays shown together with carSelect.
    EXPECT_TRUE(manager->GetBoard(Board::playMenu)->isShown);
    EXPECT_TRUE(BodyVisible(Board::carSelect));
}

TEST_F(BoardManagerTest, AQueuedBoardFollowsTheNextSwitchInTheSameCall) {
    Build();
    manager->ShowAsNextBoard(Board::carSelect);
    manager->ShowBoard(Board::levelSelect);
    // ShowBoard(levelSelect) performs its own switch and then at once a second one to the queued
    // carSelect, so one call logs four entries. The queue is emptied afterwards, or the next
    // switch would be redirected again.
    EXPECT_EQ(log.entries,
              (Entries{"hide playMenu", "show levelSelect", "hide levelSelect", "show carSelect"}));
    EXPECT_EQ(manager->nextInQueueBoard, Board::none);
    EXPECT_TRUE(manager->CurrentBoardIs(Board::carSelect));
}

TEST_F(BoardManagerTest, ThePlayMenuSlidesInWithItsSoundEveryTimeAlsoWhenQueued) {
    Build();
    manager->ShowBoard(Board::levelSelect);
    EXPECT_FALSE(slideSound().isPlaying());
    manager->ShowBoard(Board::playMenu);
    EXPECT_TRUE(slideSound().isPlaying());
    // Silenced first, so that a sound playing at the end can only have been started by the queued
    // return to playMenu.
    slideSound().Stop();
    manager->ShowAsNextBoard(Board::playMenu);
    manager->ShowBoard(Board::carSelect);
    EXPECT_TRUE(slideSound().isPlaying());
}

TEST_F(BoardManagerTest, VideoButtonsStayAwayWhileNoVideoIsReady) {
    Build();
    BoardAnim* board = manager->GetBoard(Board::levelSelect);
    game::GuiRectAnim& video = MakeSlide(board->gameObject(), "Video");
    // With this flag a hidden button is also inactive, which lets the test read its visibility
    // from activeSelf.
    video.disableObjectOnHide = true;
    video.HideImmediately();
    board->videoButtonAnims.emplace_back(&video);
    // The board waits for these two videos. Neither becomes ready here, so the button must stay
    // hidden and the event must not fire.
    board->cacheBonusTypes = {game::BonusType::upgrade_engine, game::BonusType::try_car};
    int cached = 0;
    board->AllVideoOnBoardAreCached.Subscribe([&] { ++cached; });
    manager->ShowBoard(Board::levelSelect);
    RunFor(5);
    EXPECT_FALSE(video.gameObject().activeSelf());
    EXPECT_FALSE(board->allVideosAreCached);
    EXPECT_EQ(cached, 0);
    // Slightly under the five seconds run, which leaves room for the board's start and for the
    // last unfinished poll interval.
    EXPECT_GT(board->videoCacheTime, 4.5) << "the poll keeps looking every 0.2 s";
}

TEST_F(BoardManagerTest, ACommonElementShowsOnItsBoardsFromItsAttemptOn) {
    struct Case {
        int attempts;
        bool visibleOnLevelSelect;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{7, true}}) {
        // Each case needs a fresh engine. The framework has already called SetUp() once, so the
        // loop tears that down first and leaves the last SetUp() for the framework's own
        // TearDown().
        TearDown();
        SetUp();
        // Set before the scene exists, so the boards and the badge start with this count.
        game::GameManager::SetAttemptsCounter(c.attempts);
        Build();
        // The badge is placed on the canvas beside the boards and not inside one, so hiding a
        // board doesn't hide it along with the rest.
        engine::GameObject& canvas =
            manager->GetBoard(Board::playMenu)->gameObject().parent()->transform().gameObject();
        game::GuiRectAnim& badge = MakeSlide(canvas, "Badge");
        badge.disableObjectOnHide = true;
        auto* common = badge.gameObject().AddComponent<game::CommonBoardElement>();
        // The limit is inclusive: two attempts keep the badge away and the third shows it.
        common->showFromGameAttempts = 3;
        common->showOnBoards = {Board::levelSelect, Board::carSelect};
        RunFrames(1);
        manager->ShowBoard(Board::levelSelect);
        RunFor(3);
        EXPECT_EQ(badge.gameObject().activeSelf(), c.visibleOnLevelSelect) << c.attempts;
        manager->ShowBoard(Board::playMenu);
        RunFor(3);
        // PlayMenu is not on the badge's list, so the badge must leave there however many attempts
        // were made.
        EXPECT_FALSE(badge.gameObject().activeSelf()) << c.attempts;
    }
}

}  // namespace
