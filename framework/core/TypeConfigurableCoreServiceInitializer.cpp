/*
 * Resolves a keyed interface to its implementation while constructing: the attribute gives the
 * path, the path or the default gives a name, and the registry gives the type. A step that cannot
 * go on returns early and leaves serviceType_ null, with the dependencies unread.
 */
#include "framework/core/TypeConfigurableCoreServiceInitializer.h"

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"

namespace framework {

TypeConfigurableCoreServiceInitializer::TypeConfigurableCoreServiceInitializer(
    const TypeRegistry& registry, const TypeInfo* serviceIdentifyingType,
    const ConfigText& configText)
    : CoreServiceInitializer(registry), identifyingType_(serviceIdentifyingType) {
    // Thrown directly rather than through the throw policy, because the code below dereferences
    // the pointer.
    if (identifyingType_ == nullptr) {
        throw ArgumentNullException("serviceIdentifyingType");
    }
    const auto* key = identifyingType_->GetAttribute<ServiceTypeKeyAttribute>();
    if (key == nullptr) {
        Log::ErrorFormat(
            "Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.",
            identifyingType_->FullName());
        return;
    }
    std::string name = configText(key->TypeKey);
    if (name.empty()) {
        name = key->DefaultType;
    }
    // No name in either place means nothing is installed, so this is not logged.
    if (name.empty()) {
        return;
    }
    const TypeInfo* type = registry.GetTypeIncludingFormerNames(name);
    if (type == nullptr) {
        Log::ErrorFormat(
            "The reflected type {0} was not found in Assembly. This might have happened because "
            "of namespace change. Please verify your 'Services Facade Config'",
            name);
        return;
    }
    // Checked before anything is created, so a wrong name never constructs an object.
    if (!type->InheritsOrImplements(*identifyingType_)) {
        // Throw comes back when the policy is not to throw; the return then keeps the mismatched
        // type out of serviceType_.
        Exceptions::Throw(InvalidOperationException(
            "'" + type->FullName() + "' is not an implementation of '" +
            identifyingType_->FullName() + "'. Invalid 'Services Facade Config'."));
        return;
    }
    serviceType_ = type;
    ReadDependencies();
}

}  // namespace framework
