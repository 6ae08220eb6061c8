/*
 * Chooses a TV camera on the settings board, starts a run and checks which camera draws the
 * picture and where the TV camera sits. The choice takes effect only when the run starts, so the
 * tests open the board, tap, close it and start in that order. The number in a camera's name is
 * one more than its index in cameraDeltaPos, which supplies the expected offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/camera/TVCamera.h"
#include "gameplay/camera/TVCamerasController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "tests/gameplay/camera/CameraFixture.h"

namespace {

using engine::Vector3;

constexpr const char* kToggle = "Canvas/settings/Controls/TvCamera";
constexpr const char* kName = "Canvas/settings/Controls/TvCameraName";

// The TV cameras of the main scene, switched from the settings board.
class TVCamerasTest : public camera_test::CameraFixture {
protected:
    void OpenSettings() {
        OpenMainWith(camera_test::Wide::narrow);
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
        RunFor(3);
    }
    void CloseSettingsAndStart() {
        ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
        RunFor(2);
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    }
    // Searches the scene on each call and dereferences the result, so the main scene must be open
    // first.
    static game::TVCamerasController& Controller() {
        return *engine::FindFirstObject<game::TVCamerasController>();
    }
    static game::TVCamera& Tv() { return *Controller().tvCamera; }
    static bool FollowCameraOn() { return Camera()->cam->enabled(); }
    // Both are needed for a picture: an enabled camera on an inactive object draws nothing.
    static bool TvCameraOn() {
        return Tv().gameObject().activeInHierarchy() && Tv().cam->enabled();
    }
};

TEST_F(TVCamerasTest, TheNameButtonStepsThroughTheCamerasAndTheRunUsesTheOneShown) {
    OpenSettings();
    std::vector<std::string> names{ui.TextAt(kName + std::string("/Label"))};
    // Four taps after the first label give five names, enough to see the list wrap round to TV 1.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(ui.Tap(kName));
        names.push_back(ui.TextAt(kName + std::string("/Label")));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TV 1", "TV 2", "TV 3", "TV 4", "TV 1"}));
    // One more tap from TV 1 selects TV 2, whose offset is at index 1.
    ASSERT_TRUE(ui.Tap(kName));
    ASSERT_TRUE(ui.Tap(kToggle));
    ASSERT_TRUE(support::UiHarness::Find(kToggle)->GetComponent<ui::Toggle>()->isOn());
    EXPECT_TRUE(FollowCameraOn()) << "nothing changes before the run";

    CloseSettingsAndStart();
    EXPECT_FALSE(FollowCameraOn());
    ASSERT_TRUE(TvCameraOn());
    // TV 2 chases a point to the car's left and keeps the car in the middle of its picture.
    EXPECT_EQ(Tv().transform().parent(), nullptr);
    RunFor(3);
    const engine::Transform& car = Car()->transform();
    // The offset is in the car's own axes, hence TransformPoint. The camera trails its moving
    // point, so the check allows a distance of up to 4 instead of an exact match.
    EXPECT_LT(Vector3::Distance(Tv().transform().position(),
                                car.TransformPoint(Controller().cameraDeltaPos[1])),
              4);
    const Vector3 seen = Tv().cam->WorldToViewportPoint(car.position());
    EXPECT_NEAR(seen.x, 0.5f, 0.01f);
    EXPECT_NEAR(seen.y, 0.5f, 0.01f);
    EXPECT_GT(seen.z, 0);
}

TEST_F(TVCamerasTest, WithTheToggleOffTheFollowCameraFilmsTheRun) {
    OpenSettings();
    CloseSettingsAndStart();
    RunFor(2);
    EXPECT_TRUE(FollowCameraOn());
    EXPECT_FALSE(Tv().gameObject().activeInHierarchy());
}

TEST_F(TVCamerasTest, ARidingCameraSitsOnTheCarAndTheEditorStepReturnsToTheFollowCamera) {
    OpenSettings();
    // Three taps from TV 1 lead to TV 4, index 3, which is parented to the car.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ui.Tap(kName));
    }
    ASSERT_TRUE(ui.Tap(kToggle));
    CloseSettingsAndStart();
    RunFor(2);
    ASSERT_TRUE(TvCameraOn());
    const engine::Transform& car = Car()->transform();
    EXPECT_EQ(Tv().transform().parent(), &car);
    EXPECT_EQ(Tv().transform().localPosition(), Controller().cameraDeltaPos[3]);
    EXPECT_EQ(Tv().transform().localRotation(), engine::Quaternion::identity());
    EXPECT_FALSE(Tv().receivesUpdates()) << "a riding camera moves with the car only";

    // Past the last camera the editor's step hands the picture back to the follow camera,
    // and the next step applies the first camera at once.
    Controller().SwitchCameraInEditor();
    // An index of -1 stands for no TV camera; the step after it starts again at 0.
    EXPECT_EQ(Controller().currentCameraIndex, -1);
    EXPECT_TRUE(FollowCameraOn());
    EXPECT_FALSE(Tv().cam->enabled());
    Controller().SwitchCameraInEditor();
    EXPECT_EQ(Controller().currentCameraIndex, 0);
    EXPECT_FALSE(FollowCameraOn());
    EXPECT_TRUE(TvCameraOn());
    // The first camera chases the car, so it has to leave the car's hierarchy and receive updates
    // again.
    EXPECT_EQ(Tv().transform().parent(), nullptr);
    EXPECT_TRUE(Tv().receivesUpdates());
}

}  // namespace
