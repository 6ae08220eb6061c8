#include "app/TypeRegistration.h"

#include "platform/engine/ComponentRegistry.h"

namespace app {

void RegisterAllTypes(engine::ComponentRegistry&) {}

}  // namespace app
