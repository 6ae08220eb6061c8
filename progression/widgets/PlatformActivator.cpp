/*
 * Destroys objects whose Android flag is off, either from their own Start or earlier from the
 * checker, with checkedActivation turning the later call into a no-op.
 */
#include "progression/widgets/PlatformActivator.h"

#include "platform/engine/GameObject.h"

namespace game {

void PlatformActivator::CheckActivation() {
    if (checkedActivation) {
        return;
    }
    checkedActivation = true;
    if (!Android) {
        engine::Destroy(&gameObject());
    }
}

void PlatformActivator::Start() {
    CheckActivation();
}

void PlatfromActivatorChecker::Start() {
    for (PlatformActivator* activator : engine::FindObjects<PlatformActivator>(true)) {
        activator->CheckActivation();
    }
}

}  // namespace game
