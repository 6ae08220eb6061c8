#pragma once

namespace framework {
class TypeRegistry;
}

namespace game {

// The advertising-identifier, advertisements and application-metadata services with their
// configuration nodes, for the framework's type registry.
void RegisterIdentityServiceTypes(framework::TypeRegistry& registry);

}  // namespace game
