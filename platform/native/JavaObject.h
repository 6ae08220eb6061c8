#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

namespace native {

class JavaClassDefinition;

// An instance of a simulated Java class. Calls go to the methods its class definition scripts;
// the fields are where a script keeps the instance's state.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    explicit JavaObject(std::shared_ptr<const JavaClassDefinition> definition);

    const std::string& ClassName() const;

    // Throws JavaException for a method the class does not have.
    JavaValue Call(std::string_view method, JavaArguments arguments = {});
    template <class T>
    T Call(std::string_view method, JavaArguments arguments, T fallback) {
        return ValueOr<T>(Call(method, std::move(arguments)), std::move(fallback));
    }

    JavaValue Get(std::string_view field) const;
    void Set(std::string field, JavaValue value);

private:
    std::shared_ptr<const JavaClassDefinition> definition_;
    mutable std::mutex mutex_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

}  // namespace native
