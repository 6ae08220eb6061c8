#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// Registers the canvas toolkit's components, structs and enumerations for scene data.
void RegisterUiTypes(engine::ComponentRegistry& registry);

}  // namespace ui
