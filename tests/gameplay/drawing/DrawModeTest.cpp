/*
 * Plays the draw mode by feeding pointer drags to the input system and comparing the recorded
 * segment angles with the ramp built from them. A drag passes through LineCreator, which keeps the
 * angles, to DrawedRampController, which poses the ramp parts and places the jump trigger.
 * Starting a run can save the drawing in static fields that outlive a scene reload. The tests
 * therefore reset those fields first and look up the scene's objects again whenever they need
 * them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/drawing/DrawedRampController.h"
#include "gameplay/drawing/LineCreator.h"
#include "gameplay/levels/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using engine::Vector2;
using game::DrawedRampController;
using game::LineCreator;

constexpr float kDegToRad = 3.14159265f / 180;

class DrawModeTest : public run_test::RunFixture {
protected:
    void SetUp() override {
        // These fields are static and would carry a drawing from one test into the next. They are
        // reset before the base SetUp so that nothing it starts can see the old values.
        LineCreator::SavedLastLines.clear();
        LineCreator::RevertLastLinesAndCreateIt = false;
        RunFixture::SetUp();
    }

    // A failed ASSERT leaves just this helper, not the calling test, so the test body goes on
    // after a failure here.
    void OpenDrawMode() {
        OpenMain();
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/LiveOps"));
        // Gives the scene change time to finish before the scene name and board are checked.
        RunFor(3);
        ASSERT_EQ(game::SceneLoader::Instance().LoadedScene(), "LiveOps");
        ASSERT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(game::Board::liveOps_playMenu));
        ASSERT_NE(Drawer(), nullptr);
        ASSERT_NE(Ramp(), nullptr);
    }

    static LineCreator* Drawer() { return engine::FindFirstObject<LineCreator>(true); }
    static DrawedRampController* Ramp() { return engine::FindFirstObject<DrawedRampController>(); }

    static int CompletedCount() {
        // Angles also holds entries for segments not yet drawn, marked NotDrawn. Its size is
        // therefore not the number of completed segments, and the marked entries have to be left
        // out.
        const std::vector<float> angles = Drawer()->Angles();
        return static_cast<int>(std::count_if(angles.begin(), angles.end(), [](float a) {
            return a != DrawedRampController::NotDrawn;
        }));
    }

    // Drags from the hand marker's resting place, `frames` steps of 8 canvas units at each
    // direction in turn (degrees from the screen's +x), one step per frame.
    void Drag(const std::vector<std::pair<float, int>>& legs) {
        auto& input = input::InputSystem::Instance();
        // Works out to (160, 860) in canvas units.
        Vector2 at{540 - 380, 960 - 100};
        input.PointerDown(0, at);
        // The press gets a frame of its own; a press and release within one frame would never
        // start a drawing.
        RunFrames(1);
        for (const auto& [degrees, frames] : legs) {
            const Vector2 step{8 * std::cos(degrees * kDegToRad),
                               8 * std::sin(degrees * kDegToRad)};
            for (int i = 0; i < frames; ++i) {
                // Steps add up across legs, so a new leg bends the line where the previous one
                // ended instead of starting over.
                at = at + step;
                input.PointerMove(0, at);
                RunFrames(1);
            }
        }
        input.PointerUp(0, at);
        RunFrames(1);
    }

    // Each segment takes seven steps: 56 units pass the 55-unit length by one.
    void DrawDownhillWithALip() { Drag({{-40, 5 * 7}, {15, 2 * 7}}); }
};

TEST_F(DrawModeTest, ADrawnRampIsBuiltInThreeDimensionsAndTheCarRunsDownIt) {
    OpenDrawMode();
    DrawDownhillWithALip();
    // 35 steps at -40 degrees and 14 at 15 degrees make 49 steps, or 392 units: seven segments of
    // 56.
    ASSERT_EQ(CompletedCount(), 7);
    DrawedRampController* ramp = Ramp();
    float farthest = -1e9f;
    for (int i = 0; i < 30; ++i) {
        engine::Transform* part = ramp->RampPart(i);
        ASSERT_NE(part, nullptr) << i;
        // Parts beyond the drawing must exist but be switched off; indices 7 to 29 are the unused
        // ones here.
        if (i >= 7) {
            EXPECT_FALSE(part->gameObject().activeSelf()) << i;
            continue;
        }
        EXPECT_TRUE(part->gameObject().activeInHierarchy()) << i;
        const float pitch = i < 5 ? -40.0f : 15.0f;
        // A part's forward vector has unit length, so its y is the sine of the drawn angle: about
        // -0.64 for parts 0 to 4 and 0.26 for parts 5 and 6.
        EXPECT_NEAR(part->forward().y, std::sin(pitch * kDegToRad), 0.02f) << i;
        // No sideways component: the screen's horizontal axis has become the world's z axis.
        EXPECT_NEAR(part->forward().x, 0, 1e-4f) << i;
        farthest = std::max(farthest, part->position().z);
    }
    ASSERT_TRUE(ramp->jumpTriggerTrans);
    // The jump trigger follows the drawing, standing 5.5 units beyond the origin of the farthest
    // active part.
    EXPECT_NEAR(ramp->jumpTriggerTrans->position().z, farthest + 5.5f, 1e-3f);

    RunFor(1);
    ASSERT_TRUE(ui.Tap("Canvas/liveOps_playMenu/Body/TapHint"));
    ASSERT_TRUE(game::GameManager::inGameplay);
    RunFor(1);
    // Held from here to the end, so the last check can show that a pointer held during a run adds
    // no segments.
    ui.HoldPointer(true);
    ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, 30))
        << "no take-off; car at " << Car()->transform().position().x << " "
        << Car()->transform().position().y << " " << Car()->transform().position().z
        << " jump at z " << ramp->jumpTriggerTrans->position().z << " speed "
        << Car()->rigid()->velocity().magnitude();
    // Allows 2 units short of the trigger's centre, since the car can touch the trigger before its
    // own origin gets there.
    EXPECT_GT(Car()->transform().position().z, ramp->jumpTriggerTrans->position().z - 2);
    EXPECT_EQ(CompletedCount(), 7) << "holding to drive does not draw";
}

TEST_F(DrawModeTest, ShortDragsAreTakenBackAndAFullDrawingStops) {
    OpenDrawMode();
    // 32 legs of one segment each exceed the 30 available. Alternating between -60 and 60 degrees
    // brings y back after every pair, and x advances 4 units per step, from 160 to 1056.
    std::vector<std::pair<float, int>> zigzag;
    for (int i = 0; i < 32; ++i) {
        zigzag.push_back({i % 2 == 0 ? -60.0f : 60.0f, 7});
    }
    const struct {
        const char* name;
        std::vector<std::pair<float, int>> legs;
        // Counts a segment that was begun and kept, even if unfinished. A 40-unit drag gives
        // partIndex 1 with none completed, while 24 units are taken back to 0. In the 120-unit
        // drag two segments use 112 units, and the 8-unit tail is dropped.
        int partIndex;
        int completed;
    } cases[] = {
        {"a tap", {}, 0, 0},
        {"24 units", {{0, 3}}, 0, 0},
        {"40 units stay unfinished", {{0, 5}}, 1, 0},
        {"two segments and a short tail", {{0, 15}}, 2, 2},
        {"past the last segment", zigzag, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so each must start from an empty line.
        Drawer()->ResetLine();
        Drag(c.legs);
        EXPECT_EQ(Drawer()->partIndex(), c.partIndex);
        EXPECT_EQ(CompletedCount(), c.completed);
        Drawer()->StartGameplay();
        EXPECT_EQ(game::GameManager::inGameplay, c.completed > 0) << "the hint needs a segment";
        // A run that did start has to be ended and the draw board shown again, or the next case
        // could not draw.
        if (game::GameManager::inGameplay) {
            game::GameManager::Instance()->EndGameplay(false);
            game::BoardManager::Instance()->ShowBoard(game::Board::liveOps_playMenu);
            RunFor(1);
        }
    }
    // The last case filled all 30 segments, so the final part is still standing after its run
    // ended.
    EXPECT_TRUE(Ramp()->RampPart(29)->gameObject().activeInHierarchy());
}

TEST_F(DrawModeTest, TheDrawingOfAStartedRunIsRestoredAfterTheReload) {
    OpenDrawMode();
    DrawDownhillWithALip();
    // Copied by value before the restart, because the reload replaces the drawer and ramp they are
    // read from.
    const std::vector<float> drawn = Drawer()->Angles();
    const float jumpZ = Ramp()->jumpTriggerTrans->position().z;
    Drawer()->StartGameplay();
    ASSERT_TRUE(game::GameManager::inGameplay);
    // Starting the run is what saves the drawing; the restart below depends on it.
    EXPECT_FALSE(LineCreator::SavedLastLines.empty());

    game::GameManager::Instance()->RestartLevel();
    RunFor(3);
    ASSERT_EQ(game::SceneLoader::Instance().LoadedScene(), "LiveOps");
    ASSERT_NE(Drawer(), nullptr);
    const std::vector<float> restored = Drawer()->Angles();
    ASSERT_EQ(restored.size(), drawn.size());
    // Compares the undrawn entries too, so the restored drawing may not gain segments.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(restored[i], drawn[i], 1e-3f) << i;
    }
    EXPECT_NEAR(Ramp()->jumpTriggerTrans->position().z, jumpZ, 1e-3f)
        << "the restored drawing reached the ramp once the level had loaded";
    // Part 6 is the last of the seven drawn.
    EXPECT_TRUE(Ramp()->RampPart(6)->gameObject().activeSelf());
    EXPECT_FALSE(LineCreator::RevertLastLinesAndCreateIt) << "restored once only";

    // A press and release inside one frame never reaches a drawing step.
    auto& input = input::InputSystem::Instance();
    input.PointerDown(0, {300, 700});
    input.PointerUp(0, {300, 700});
    RunFrames(2);
    EXPECT_EQ(CompletedCount(), 7);
    EXPECT_EQ(Drawer()->partIndex(), 7);
}

TEST_F(DrawModeTest, TheClearToggleDiscardsTheSavedDrawingAndKeepsNoneAfterwards) {
    OpenDrawMode();
    // Puts a saved drawing in place directly, so the toggle has something to discard without a run
    // first.
    LineCreator::SavedLastLines = "1;2;55;230";
    ASSERT_TRUE(ui.Tap("Canvas/liveOps_playMenu/Controls/ClearLines"));
    EXPECT_TRUE(LineCreator::SavedLastLines.empty());
    EXPECT_EQ(engine::Settings().GetInt("ClearLinesValue", 0), 1);
    DrawDownhillWithALip();
    Drawer()->StartGameplay();
    ASSERT_TRUE(game::GameManager::inGameplay);
    // With the toggle on, starting a run leaves nothing saved, unlike the restore test, where the
    // same drawing is kept.
    EXPECT_TRUE(LineCreator::SavedLastLines.empty());
    EXPECT_FALSE(LineCreator::RevertLastLinesAndCreateIt);
}

}  // namespace
