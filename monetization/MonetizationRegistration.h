#pragma once

namespace engine {
class ComponentRegistry;
}
namespace framework {
class TypeRegistry;
}

namespace game {

// The components scenes name.
void RegisterMonetizationTypes(engine::ComponentRegistry& registry);
// The services, their contracts and configuration nodes; after the framework's own types.
void RegisterMonetizationServiceTypes(framework::TypeRegistry& registry);

}  // namespace game
