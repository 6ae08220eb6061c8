#pragma once

#include <string>
#include <typeinfo>

namespace framework {

// The registry's full name of an object's dynamic type, or the C++ name of an unregistered one.
std::string ServiceTypeName(const std::type_info& type);

}  // namespace framework
