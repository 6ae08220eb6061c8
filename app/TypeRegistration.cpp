#include "app/TypeRegistration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/PhysicsRegistration.h"

namespace app {

void RegisterAllTypes(engine::ComponentRegistry& registry) {
    physics::RegisterPhysicsTypes(registry);
}

}  // namespace app
