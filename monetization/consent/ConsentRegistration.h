#pragma once

namespace engine {
class ComponentRegistry;
}
namespace framework {
class TypeRegistry;
}

namespace game {

// The consent service, its views, stores and configuration nodes, for the framework's type
// registry; after the identity types.
void RegisterConsentServiceTypes(framework::TypeRegistry& registry);
// The consent components that scenes name.
void RegisterConsentComponents(engine::ComponentRegistry& registry);

}  // namespace game
