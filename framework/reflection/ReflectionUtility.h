#pragma once

#include <memory>
#include <string_view>

#include "framework/reflection/TypeRegistry.h"

namespace framework {

// The program's type registry. Start-up fills it (RegisterFrameworkTypes and one call per
// library) and seals it before the first lookup from data.
class ReflectionUtility {
public:
    static TypeRegistry& Registry();

    static const TypeInfo* GetType(std::string_view fullName) {
        return Registry().GetType(fullName);
    }
    static bool TryGetType(std::string_view fullName, const TypeInfo*& type) {
        return Registry().TryGetType(fullName, type);
    }
    static const std::vector<const TypeInfo*>& GetAllTypes() { return Registry().GetAllTypes(); }
    static const TypeInfo* GetTypeIncludingFormerNames(std::string_view name) {
        return Registry().GetTypeIncludingFormerNames(name);
    }
    template <class Base>
    static std::unique_ptr<Base> CreateInstance(std::string_view typeName) {
        return Registry().CreateInstance<Base>(typeName);
    }
    static std::vector<const TypeInfo*> GetInheritingTypes(
        const TypeInfo& baseType, bool includeAbstract = false, bool includeInterfaces = false,
        const std::vector<const TypeInfo*>& excludingDerivingFrom = {},
        bool includeBaseType = false) {
        return Registry().GetInheritingTypes(baseType, includeAbstract, includeInterfaces,
                                             excludingDerivingFrom, includeBaseType);
    }
    static bool InheritsOrImplements(const TypeInfo& type, const TypeInfo& baseType) {
        return TypeRegistry::InheritsOrImplements(type, baseType);
    }
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name) {
        return TypeRegistry::StripAssemblyFullyQualifiedTypeName(name);
    }
};

}  // namespace framework
