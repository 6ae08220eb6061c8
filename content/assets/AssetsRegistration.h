#pragma once

#include "framework/reflection/TypeRegistry.h"

namespace content {

// Registers the assets service, its configuration records and its side-file record; part of
// RegisterContentTypes.
void RegisterAssetsTypes(framework::TypeRegistry& registry);

}  // namespace content
