/*
 * Swaps the view between the follow camera and one shared TVCamera, set up from parallel lists at
 * currentCameraIndex. Awake hooks the gameplay start, which applies the chosen entry if the toggle
 * is on. SwitchCamera moves only the index and the name, so its choice shows at the next start,
 * while SwitchCameraInEditor applies it at once and uses index -1 for the follow camera.
 */
#include "gameplay/camera/TVCamerasController.h"

#include <algorithm>

#include "gameplay/camera/CameraMove.h"
#include "gameplay/camera/TVCamera.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

void SetFollowCameraOn(bool on) {
    CameraMove* follow = CameraMove::Instance();
    if (follow != nullptr && follow->cam) {
        follow->cam->SetEnabled(on);
    }
}

}  // namespace

// Bounds the index for every list: lengths 4, 4, 3 and 4 give 3 cameras.
int TVCamerasController::CameraCount() const {
    return static_cast<int>(
        std::min({cameraDeltaPos.size(), lerp.size(), lerpSpeed.size(), cameraName.size()}));
}

void TVCamerasController::Awake() {
    const std::size_t count = cameraDeltaPos.size();
    if (lerp.size() != count || lerpSpeed.size() != count || cameraName.size() != count) {
        engine::Console::LogError("TVCamerasController on '" + gameObject().name() +
                                  "': its camera lists differ in length; the shortest counts");
    }
    if (GameManager* game = GameManager::Instance()) {
        gameplayStart_ = game->OnGameplayStart.Connect([this] { OnGameplayStart(); });
    }
    ShowName();
}

void TVCamerasController::OnDestroy() {
    // The connected lambda holds this, so it must not outlive the component.
    gameplayStart_.Disconnect();
}

void TVCamerasController::OnGameplayStart() {
    if (!toggle || !toggle->isOn() || !tvCamera) {
        return;
    }
    ApplyCamera();
}

void TVCamerasController::ApplyCamera() {
    // Checked before the follow camera goes off, so an index out of range leaves the view as it
    // was.
    if (currentCameraIndex < 0 || currentCameraIndex >= CameraCount() || !tvCamera) {
        return;
    }
    const auto index = static_cast<std::size_t>(currentCameraIndex);
    SetFollowCameraOn(false);
    // Activation precedes SetCamera because TVCamera::Awake switches updates off; an Awake that
    // ran afterwards would stop the chase.
    tvCamera->gameObject().SetActive(true);
    tvCamera->SetCamera(lerp[index], cameraDeltaPos[index], lerpSpeed[index]);
}

void TVCamerasController::ShowName() {
    if (text && currentCameraIndex >= 0 && currentCameraIndex < CameraCount()) {
        text->SetText(cameraName[static_cast<std::size_t>(currentCameraIndex)]);
    }
}

void TVCamerasController::SwitchCamera() {
    if (CameraCount() == 0) {
        return;
    }
    // With 3 cameras, 2 wraps to 0, and -1 also leads to 0. The check above keeps the modulo from
    // dividing by zero.
    currentCameraIndex = (currentCameraIndex + 1) % CameraCount();
    ShowName();
}

void TVCamerasController::SwitchCameraInEditor() {
    ++currentCameraIndex;
    // With 3 cameras, index 2 steps to 3 and becomes -1, and the next call shows camera 0. With
    // none, each call ends here on the follow camera.
    if (currentCameraIndex >= CameraCount()) {
        currentCameraIndex = -1;
        if (tvCamera) {
            if (tvCamera->cam) {
                tvCamera->cam->SetEnabled(false);
            }
            tvCamera->SetReceivesUpdates(false);
        }
        SetFollowCameraOn(true);
        return;
    }
    ApplyCamera();
}

void TVCamerasController::Register(engine::ComponentRegistry& registry) {
    registry.Register<TVCamerasController>("TVCamerasController")
        .Field("cameraDeltaPos", &TVCamerasController::cameraDeltaPos)
        .Field("lerp", &TVCamerasController::lerp)
        .Field("lerpSpeed", &TVCamerasController::lerpSpeed)
        .Field("cameraName", &TVCamerasController::cameraName)
        .Field("currentCameraIndex", &TVCamerasController::currentCameraIndex)
        .Field("tvCamera", &TVCamerasController::tvCamera)
        .Field("toggle", &TVCamerasController::toggle)
        .Field("text", &TVCamerasController::text)
        .Method("SwitchCamera", &TVCamerasController::SwitchCamera)
        .Method("SwitchCameraInEditor", &TVCamerasController::SwitchCameraInEditor);
}

}  // namespace game
