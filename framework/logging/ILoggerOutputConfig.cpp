#include "framework/logging/ILoggerOutputConfig.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace framework {

std::string ILoggerOutputConfig::ConfigTypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace framework
