#pragma once

#include <string>
#include <vector>

namespace framework {

// Declarations given when a service type is registered; the host reads them to find, order and
// judge services. Type names are the registry's full names.

// On a service interface: the configuration path whose text names the implementation, and the
// implementation used when that text is empty (may be empty: then nothing is installed).
struct ServiceTypeKeyAttribute {
    std::string TypeKey;
    std::string DefaultType;
};

// On an interface: an automatically found class is registered and looked up under it.
struct ServiceIdentifyingTypeAttribute {};

// On a service interface or class: whether a failed start of the service fails the whole start.
struct ServiceInitializationConfigurationAttribute {
    bool FailCoreInitializationOnServiceInitializationFail = false;
};

// On a type kept only under its old name: a service that requires it is satisfied by any
// service whose type derives from it or from which it derives, not only by the type itself.
struct ObsoleteAttribute {
    std::string Message;
};

namespace detail {
template <class... Types>
std::vector<std::string> FullNamesOf() {
    return {std::string(Types::FullName)...};
}
}  // namespace detail

struct RequiredServicesAttribute {
    std::vector<std::string> RequiredServicesTypeNames;

    template <class... Types>
    static RequiredServicesAttribute Of() {
        return {detail::FullNamesOf<Types...>()};
    }
};

struct InitializeAfterServicesAttribute {
    std::vector<std::string> ServicesTypeNames;

    template <class... Types>
    static InitializeAfterServicesAttribute Of() {
        return {detail::FullNamesOf<Types...>()};
    }
};

}  // namespace framework
