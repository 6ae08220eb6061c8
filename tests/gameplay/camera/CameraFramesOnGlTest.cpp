/*
 * Plays a whole run and checks in real OpenGL frames that the car can be seen in every camera
 * state the test asks for. The game is stepped frame by frame; whenever the camera state changes,
 * the scene is drawn twice, with and without the car, and the differing pixels are counted. The
 * counts are judged only after the run, against a lower and an upper limit. The offscreen renderer
 * is lent to the render world for each drawing and taken back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "tests/gameplay/camera/CameraFixture.h"

namespace {

using camera_test::Wide;
using State = game::CameraState;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A run played on the null renderer; at each camera state it reaches, one OpenGL frame is drawn
// offscreen with the car and one without it, and the two must differ where the car is.
class CameraFramesOnGlTest : public camera_test::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = kWidth;
        screen.heightPixels = kHeight;
        std::string error;
        gl_ = render::OffscreenRenderer::Create(error);
        ASSERT_NE(gl_, nullptr) << error;
    }

    // Puts the OpenGL renderer in place of the world's current one for a single frame. The
    // previous renderer is parked in a local meanwhile and goes back in before the pixels are
    // read.
    render::Bitmap DrawOffscreen() {
        render::RenderWorld& world = render::RenderWorld::Current();
        auto parked = world.SwapBackEnd(std::move(gl_));
        world.OnFrame();
        auto back = world.SwapBackEnd(std::move(parked));
        // The renderer handed back is the one lent above, so the cast to its concrete type holds.
        // Taking it back into the member is what makes the next call possible.
        gl_.reset(static_cast<render::OffscreenRenderer*>(back.release()));
        return gl_->ReadFrame();
    }

    // How many of the frame's pixels the car changes.
    int CarPixelsInTheFrame() {
        const render::Bitmap with = DrawOffscreen();
        std::vector<render::Renderer*> hidden;
        for (render::Renderer* part :
             Car()->gameObject().GetComponentsInChildren<render::Renderer>()) {
            // Only parts that were visible are noted, so that parts the game had hidden stay
            // hidden when the rest is restored. No game frame runs between the two drawings, so
            // the car is the only thing that changes.
            if (part->enabled) {
                part->enabled = false;
                hidden.push_back(part);
            }
        }
        const render::Bitmap without = DrawOffscreen();
        for (render::Renderer* part : hidden) {
            part->enabled = true;
        }
        int changed = 0;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const engine::Color a = with.At(x, y);
                const engine::Color b = without.At(x, y);
                const float difference =
                    std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                // The three channel differences are added up: 0.02 in each makes 0.06 and counts,
                // 0.01 in each makes 0.03 and does not.
                changed += difference > 0.05f ? 1 : 0;
            }
        }
        return changed;
    }

    std::unique_ptr<render::OffscreenRenderer> gl_;
};

TEST_F(CameraFramesOnGlTest, EveryCameraStateOfARunShowsTheCarInItsFrames) {
    OpenMainWith(Wide::narrow);
    game::CameraMove& camera = *Camera();
    std::vector<State> reached;
    std::vector<int> carPixels;
    auto look = [&] {
        // Draws only when the state differs from the last one noted, that is, on the first frame
        // seen in it. Both lists grow together, so one index fits both.
        if (reached.empty() || camera.cameraState != reached.back()) {
            reached.push_back(camera.cameraState);
            carPixels.push_back(CarPixelsInTheFrame());
        }
    };
    look();
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ui.HoldPointer(true);
    // The time limits keep a run that gets stuck from looping forever; the missing state is then
    // reported below.
    while (!Car()->afterJump && engine::Time::time() < 60) {
        RunFrames(1);
        look();
    }
    ui.HoldPointer(false);
    while (game::GameManager::inGameplay && engine::Time::time() < 90) {
        RunFrames(1);
        look();
    }
    for (State wanted :
         {State::start, State::downhill, State::jump, State::landing, State::finish}) {
        // If a state was entered more than once, its first visit is the one judged.
        const auto at = std::find(reached.begin(), reached.end(), wanted);
        ASSERT_NE(at, reached.end()) << "state " << static_cast<int>(wanted) << " not reached";
        const int pixels = carPixels[static_cast<std::size_t>(at - reached.begin())];
        // In the air the view is wide and the car small: a 12 x 12 patch of a 320 x 240 frame
        // is still a car one can see.
        EXPECT_GT(pixels, 144) << "the car is not in the frame of state "
                               << static_cast<int>(wanted);
        // Four fifths of the 76800 pixels, which is 61440.
        EXPECT_LT(pixels, kWidth * kHeight * 8 / 10)
            << "the car hides the world in state " << static_cast<int>(wanted);
    }
}

}  // namespace
