#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The car-select and level-select screens, the button effects and the run's boost bar.
void RegisterChoosingTypes(engine::ComponentRegistry& registry);

}  // namespace game
