#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

namespace native {

// An implementation of a Java interface on this side, handed to the Java side, which calls its
// methods by name (from any thread of its own). Subclasses override Invoke, or set handlers.
class JavaProxy {
public:
    using Handler = std::function<JavaValue(const JavaArguments&)>;

    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;

    const std::string& InterfaceName() const { return interfaceName_; }

    JavaProxy& On(std::string method, Handler handler);

    // A method without a handler does nothing and returns nothing, as an empty Java default
    // method would.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments);

private:
    std::string interfaceName_;
    std::mutex mutex_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace native
