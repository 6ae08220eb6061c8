#pragma once

#include <string>

namespace framework {

// The build's configuration hash: the MD5 of the packaged configuration file, computed when the
// build is configured. A patch stored by a build with another hash is not re-applied.
struct ConfigHash {
    static constexpr const char* FullName = "Tessaron.Data.Config.ConfigHash";
    static const std::string HashValue;

    // The value as the registry carries it, so that it is found by the type's name.
    struct Value {
        std::string HashValue;
    };
};

}  // namespace framework
