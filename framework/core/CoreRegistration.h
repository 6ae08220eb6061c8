#pragma once

#include "framework/reflection/TypeRegistry.h"

namespace framework {

// The service contracts, the facade's service interfaces with their configuration keys, the
// framework's own services and their configuration nodes.
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace framework
