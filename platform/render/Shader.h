#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace render {

// A shader program by name. Only shaders the renderer has are found.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Null when the renderer has no shader of that name.
    static std::shared_ptr<const Shader> Find(std::string_view name);

private:
    std::string name_;
};

}  // namespace render
