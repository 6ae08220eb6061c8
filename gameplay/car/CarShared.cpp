/*
 * Gives the car's helpers layer look-ups that are resolved once and then kept, and shortcuts to
 * the sound player and the camera that do nothing when the scene has none.
 */
#include "gameplay/car/CarShared.h"

#include "gameplay/camera/CameraMove.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/TagsAndLayers.h"

namespace game::car {

int CarLayer() {
    static int layer = -1;
    // A negative value means not found yet; a result of 0 or more is kept for later calls.
    if (layer < 0) {
        layer = engine::LayerMask::NameToLayer("Car");
    }
    return layer;
}

int WaterMask() {
    static int mask = -1;
    if (mask < 0) {
        mask = engine::LayerMask::GetMask({"Water"});
    }
    return mask;
}

SfxManager* Sfx() {
    return SfxManager::Instance();
}

void StopLoop(ClipType clip) {
    if (SfxManager* sfx = Sfx()) {
        sfx->StopSound(clip);
    }
}

void Loop(ClipType clip) {
    if (SfxManager* sfx = Sfx()) {
        sfx->PlaySoundLoop(clip);
    }
}

void SetCamera(CameraState state) {
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->SetState(state);
    }
}

}  // namespace game::car
