#pragma once

#include "framework/reflection/TypeRegistry.h"

namespace framework {

// Registers the framework's own types; start-up calls it once, before other libraries register
// theirs.
void RegisterFrameworkTypes(TypeRegistry& registry);

}  // namespace framework
