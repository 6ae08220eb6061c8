/*
 * Declares one function taking a component registry, which is only forward-declared here.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterProgressionTypes(engine::ComponentRegistry& registry);

}  // namespace game
