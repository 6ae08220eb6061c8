/*
 * Makes the marker component known to the registry by name; it overrides no engine callbacks.
 */
#include "gameplay/obstacles/TrafficCollisionTrigger.h"

#include "platform/engine/ComponentRegistration.h"

namespace game {

void TrafficCollisionTrigger::Register(engine::ComponentRegistry& registry) {
    registry.Register<TrafficCollisionTrigger>("TrafficCollisionTrigger");
}

}  // namespace game
