/*
 * Turns a C++ type into its registered full name, falling back to the implementation-defined
 * type.name() text.
 */
#include "framework/core/ServiceTypeName.h"

#include "framework/reflection/ReflectionUtility.h"

namespace framework {

std::string ServiceTypeName(const std::type_info& type) {
    if (const TypeInfo* info = ReflectionUtility::Registry().TypeOf(type)) {
        return info->FullName();
    }
    return type.name();
}

}  // namespace framework
