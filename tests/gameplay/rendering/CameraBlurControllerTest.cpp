/*
 * Checks the controller that blurs the 3D view behind certain boards, with a strength that depends
 * on the quality level. Most tests open the main scene on a device whose scripted memory decides
 * that level, change boards by tapping or directly, and read the status of the effect the
 * controller drives. The controller's events are static, so they are connected before the scene
 * exists, and OpenMainOn drops what start-up logged. The last test needs no scene and shows what
 * happens without a camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TypeRegistration.h"
#include "gameplay/quality/QualityManager.h"
#include "gameplay/rendering/BlurEffect.h"
#include "gameplay/rendering/CameraBlurController.h"
#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::BlurEffect;
using game::Board;
using game::CameraBlurController;
using Status = BlurEffect::TransitionStatus;

// The main scene's blur behind its overlay boards, on a device with `memory` MB.
class CameraBlurControllerTest : public run_test::RunFixture {
protected:
    void SetUp() override {
        // The level is static and read once per process, with -1 standing for not read yet.
        // Resetting it before and after a test keeps one device's level from reaching another
        // test.
        game::QualityManager::androidLevelAPI = -1;
        RunFixture::SetUp();
        ends_ = CameraBlurController::OnBlurEnd.Connect([this] { events_.push_back("blur end"); });
        sharps_ =
            CameraBlurController::OnSharpEnd.Connect([this] { events_.push_back("sharp end"); });
    }
    void TearDown() override {
        RunFixture::TearDown();
        game::QualityManager::androidLevelAPI = -1;
    }

    // The device is scripted before the scene opens because the quality is chosen during start-up:
    // 8192 MB gives level 1 in these tests and 2048 MB gives level 0.
    void OpenMainOn(int memory) {
        auto& info = device::StandIn<device::LinuxSystemInfo>();
        info.scriptedOperatingSystem = "Debian GNU/Linux 12 (bookworm)";
        info.scriptedMemorySize = memory;
        OpenMain();
        ASSERT_TRUE(CameraBlurController::IsReady);
        events_.clear();
    }
    static CameraBlurController& Controller() { return *CameraBlurController::Instance(); }
    // Both accessors dereference what the scene creates, so they may be used after OpenMainOn has
    // succeeded and not before.
    static BlurEffect& Effect() { return *Controller().blurEffect3D; }

    std::vector<std::string> events_;
    engine::Event<>::Connection ends_;
    engine::Event<>::Connection sharps_;
};

TEST_F(CameraBlurControllerTest, TheSettingsBoardBlursTheViewInHalfASecondAndClosingSharpensIt) {
    OpenMainOn(8192);
    EXPECT_EQ(Effect().CurrentStatus(), Status::Sharp);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
    EXPECT_EQ(Effect().CurrentStatus(), Status::Blurring);
    // The stronger settings of quality level 1; level 0 has one pass at a scale of 0.15.
    EXPECT_EQ(Effect().Passes(), 2);
    EXPECT_FLOAT_EQ(Effect().Scale(), 0.25f);
    RunFor(0.5);
    EXPECT_EQ(Effect().CurrentStatus(), Status::Blurred);
    EXPECT_EQ(events_, (std::vector<std::string>{"blur end"}));

    RunFor(1);
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
    EXPECT_EQ(Effect().CurrentStatus(), Status::Sharpening);
    // The way back is shorter, 0.3 s against the 0.5 s of the blur.
    RunFor(0.3);
    EXPECT_EQ(Effect().CurrentStatus(), Status::Sharp);
    EXPECT_EQ(events_, (std::vector<std::string>{"blur end", "sharp end"}));
}

TEST_F(CameraBlurControllerTest, LowQualityKeepsTheViewSharpAndSwitchingQualityReappliesTheBoard) {
    OpenMainOn(2048);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
    // Longer than the half second of a fade, so a blur started by the board would show by now.
    RunFor(1);
    EXPECT_EQ(Effect().CurrentStatus(), Status::Sharp);
    EXPECT_EQ(Effect().Passes(), 1);
    EXPECT_FLOAT_EQ(Effect().Scale(), 0.15f);

    // The board stays open over both taps, so the status changes come from the quality switch
    // alone.
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Quality"));
    EXPECT_EQ(Controller().currentQualityLevel, 1);
    EXPECT_EQ(Effect().CurrentStatus(), Status::Blurring) << "high quality blurs the open board";
    RunFor(1);
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Quality"));
    EXPECT_EQ(Effect().CurrentStatus(), Status::Sharpening);
}

TEST_F(CameraBlurControllerTest, RecordsComeFromTheFirstBoardEntryThatHasTheLevelElseTheDefaults) {
    OpenMainOn(8192);
    CameraBlurController& controller = Controller();
    // The first entry has a record for level 0 and none for level 1; the second has both and also
    // names the first entry's board.
    controller.boardBlurParams = {
        {{Board::rateMe}, {{true, 0.5f, 3}}},
        {{Board::rateMe, Board::settings}, {{true, 0.4f, 4}, {true, 0.6f, 5}}},
    };
    struct Case {
        Board board;
        int level;
        float scale;
    };
    // For rateMe, level 0 is found in the first entry (0.5), while level 1 is missing there and
    // comes from the second (0.6). No entry names playMenu, so it gets the defaults 0.15 and 0.25.
    const Case cases[] = {{Board::rateMe, 0, 0.5f},
                          {Board::rateMe, 1, 0.6f},
                          {Board::settings, 0, 0.4f},
                          {Board::playMenu, 0, 0.15f},
                          {Board::playMenu, 1, 0.25f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(controller.ParamsFor(c.board, c.level).scale, c.scale)
            << static_cast<int>(c.board) << " at level " << c.level;
    }
}

TEST_F(CameraBlurControllerTest, WithNoBoardsToBlurEveryBoardChangeSharpens) {
    OpenMainOn(8192);
    // With this list empty, even the settings board, which blurs in the first test, counts as one
    // to sharpen for.
    Controller().showOnStates.clear();
    game::BoardManager* boards = game::BoardManager::Instance();
    for (Board board : {Board::settings, Board::waitForPM, Board::playMenu}) {
        boards->ShowBoard(board);
        EXPECT_EQ(Effect().CurrentStatus(), Status::Sharp);
    }
    // The view is sharp all along, yet sharpening it again raises the end event at once, so three
    // board changes log three events.
    EXPECT_EQ(events_, (std::vector<std::string>(3, "sharp end")));
}

// A scene without a main camera.
class BlurWithoutCameraTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }
};

TEST_F(BlurWithoutCameraTest, AControllerWithoutAnEffectRemovesItself) {
    // Set beforehand, so that finding it false afterwards proves the controller cleared it.
    CameraBlurController::IsReady = true;
    engine::GameObject* object = engine::GameObject::Create("Blur");
    object->AddComponent<CameraBlurController>();
    // The object itself stays; these frames give the controller time to find no effect and take
    // itself off.
    RunFrames(2);
    EXPECT_FALSE(CameraBlurController::IsReady);
    EXPECT_EQ(object->GetComponent<CameraBlurController>(), nullptr);
}

}  // namespace
