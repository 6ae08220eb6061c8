#pragma once

namespace engine {
class ComponentRegistry;
}
namespace framework {
class TypeRegistry;
}

namespace content {

// The localization and assets types: services and records for the framework's registry.
void RegisterContentTypes(framework::TypeRegistry& registry);
// The components and records scene data may name.
void RegisterContentComponents(engine::ComponentRegistry& registry);

}  // namespace content
