/*
 * Puts the marker under the ground object first and sets its position afterwards, so the given
 * point decides where it stands, then switches on its children.
 */
#include "gameplay/display/FlagMarker.h"

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"

namespace game {

void FlagMarker::Show(engine::Vector3 point, engine::Transform* ground) {
    engine::Transform& own = transform();
    own.SetParent(ground, true);
    own.SetPosition(point);
    for (const auto& child : gameObject().children()) {
        child->SetActive(true);
    }
    planted = true;
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::flag);
    }
}

}  // namespace game
