#pragma once

#include "gameplay/camera/CameraMove.h"
#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/SettingsStore.h"
#include "platform/render/Camera.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace camera_test {

// Which rule makes the camera wide.
enum class Wide { narrow, wideCar, wideLevel };

// The main scene with the follow camera on the car, narrow or wide.
class CameraFixture : public run_test::RunFixture {
protected:
    static constexpr int kWideCar = 6;  // the roster's monster truck, a special car

    void OpenMainWith(Wide wide) {
        if (wide == Wide::wideCar) {
            engine::Settings().SetInt("selectedCar", kWideCar);
        }
        OpenMain();
        if (wide == Wide::wideLevel) {
            SetLevelWide(true);
        }
        ASSERT_NE(Camera(), nullptr);
        ASSERT_EQ(Camera()->ItsWideCam(), wide != Wide::narrow);
    }

    static void SetLevelWide(bool wide) {
        game::LevelSelectController* levels = game::LevelSelectController::Instance();
        levels->levelParameters[static_cast<std::size_t>(levels->CurrentSelectedLevelIndex())]
            .useAlwaysWideCam = wide;
    }

    static game::CameraMove* Camera() { return game::CameraMove::Instance(); }
    static render::Camera& Lens() { return *Camera()->cam; }
};

}  // namespace camera_test
