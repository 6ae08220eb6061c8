#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// The car's lights for chosen levels: off until the run starts, then on when the current level
// asks for them and high quality is on; otherwise they stay off and are left behind.
class CarLights final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    // By level index; a level past the end has no lights.
    std::vector<bool> enableLightsOnLevelID;

    void Start() override;

private:
    void OnGameplayStart();

    engine::Event<>::Connection startConnection_;
};

}  // namespace game
