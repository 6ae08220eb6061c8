#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene, template or field that cannot be built as written. The message names the file, the
// object and the field, so a content author can fix it without a debugger.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
