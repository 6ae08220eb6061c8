#pragma once

namespace engine {
class ComponentRegistry;
}
namespace framework {
class TypeRegistry;
}

namespace app {

// Registers the component types of every library, in link order, once per engine.
void RegisterAllTypes(engine::ComponentRegistry& registry);
// Fills the framework's type registry with the framework's types and every library's services,
// once per process, before it is sealed.
void RegisterServiceTypes(framework::TypeRegistry& registry);

}  // namespace app
