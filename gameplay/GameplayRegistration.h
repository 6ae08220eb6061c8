/*
 * Declares the single entry point for registering the gameplay types.
 */
#pragma once

namespace engine {
// A forward declaration is enough for a reference parameter and spares includers the registry's
// header.
class ComponentRegistry;
}

namespace game {

void RegisterGameplayTypes(engine::ComponentRegistry& registry);

}  // namespace game
