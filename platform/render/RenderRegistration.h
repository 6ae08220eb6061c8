/*
 * Declares the one call that adds the render types to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace render {

void RegisterRenderTypes(engine::ComponentRegistry& registry);

}  // namespace render
