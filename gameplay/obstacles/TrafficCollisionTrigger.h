#pragma once

#include "platform/engine/Behaviour.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Marks what ends a traffic lane: a traffic car that runs into an object carrying it stops.
class TrafficCollisionTrigger final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
