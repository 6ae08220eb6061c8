#pragma once

namespace framework {
class TypeRegistry;
}

namespace game {

// The cross-promotion service, its contracts, stock targets, waterfall source and
// configuration records, in the framework's type registry.
void RegisterCrossPromoServiceTypes(framework::TypeRegistry& registry);

}  // namespace game
