#pragma once

namespace engine {
class ComponentRegistry;
}
namespace framework {
class TypeRegistry;
}

namespace content {

// The localization types: services and configuration records for the framework's registry.
void RegisterContentTypes(framework::TypeRegistry& registry);
// The components and records scene data may name.
void RegisterContentComponents(engine::ComponentRegistry& registry);

}  // namespace content
