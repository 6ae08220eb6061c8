/*
 * Switches the controller's own object and, when one is assigned, its render-texture view on and
 * off together, so neither stays active without the other.
 */
#include "progression/result/ResultPageParticleController.h"

#include "platform/engine/GameObject.h"

namespace game {

void ResultPageParticleController::Enable() {
    gameObject().SetActive(true);
    if (engine::GameObject* view = renderTextureObject.get()) {
        view->SetActive(true);
    }
}

void ResultPageParticleController::Disable() {
    gameObject().SetActive(false);
    if (engine::GameObject* view = renderTextureObject.get()) {
        view->SetActive(false);
    }
}

}  // namespace game
