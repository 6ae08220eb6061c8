/*
 * Keeps a plain pointer to each enabled light in the current RenderWorld's list; removal is
 * skipped when no world is available.
 */
#include "platform/render/Light.h"

#include <vector>

#include "platform/engine/EngineLocal.h"
#include "platform/render/RenderWorld.h"

namespace render {

void Light::OnEnable() {
    RenderWorld::Current().lights.push_back(this);
}

void Light::OnDisable() {
    if (RenderWorld* world = engine::EngineLocal<RenderWorld>::TryGet()) {
        std::erase(world->lights, this);
    }
}

}  // namespace render
