#include "framework/reflection/ReflectionUtility.h"

namespace framework {

TypeRegistry& ReflectionUtility::Registry() {
    static TypeRegistry registry;
    return registry;
}

}  // namespace framework
