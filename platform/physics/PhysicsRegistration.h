#pragma once

namespace engine {
class ComponentRegistry;
}

namespace physics {

// Makes the physics components, their structs and enums known to scene and template data.
void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

}  // namespace physics
