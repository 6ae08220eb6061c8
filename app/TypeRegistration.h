#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// Registers the component types of every library, in link order, once per engine.
void RegisterAllTypes(engine::ComponentRegistry& registry);

}  // namespace app
