/*
 * Reaches the current engine's render settings and picks the light for meshes, scanning the
 * world's lights when the chosen sun is unusable.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderWorld.h"

namespace render {

RenderSettingsState& RenderSettings::Current() {
    return RenderWorld::Current().settings;
}

Light* RenderSettings::Sun() {
    RenderWorld& world = RenderWorld::Current();
    if (Light* chosen = world.settings.sun.get(); chosen != nullptr && chosen->isActiveAndEnabled()) {
        return chosen;
    }
    Light* brightest = nullptr;
    for (Light* light : world.lights) {
        // The comparison is strict, so the earlier light wins a tie: intensities 1, 2, 2 give the
        // second.
        if (brightest == nullptr || light->intensity > brightest->intensity) {
            brightest = light;
        }
    }
    return brightest;
}

}  // namespace render
