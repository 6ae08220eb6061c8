#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterMonetizationTypes(engine::ComponentRegistry& registry);

}  // namespace game
