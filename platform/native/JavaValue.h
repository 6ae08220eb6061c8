#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace native {

class JavaObject;
class JavaProxy;

// A value crossing the bridge: nothing (void or null), a primitive, a string, an object of a
// simulated class, or a callback proxy implemented on this side.
using JavaValue = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArguments = std::vector<JavaValue>;

// What the Java side throws: an unknown class or method, or a failure inside a call.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value as T, or `fallback` when it holds something else.
template <class T>
T ValueOr(const JavaValue& value, T fallback) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    return fallback;
}

}  // namespace native
