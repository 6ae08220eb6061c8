/*
 * Finds a shader by exact, case-sensitive name in the current world's list and shares ownership of
 * the first match.
 */
#include "platform/render/Shader.h"

#include "platform/render/RenderWorld.h"

namespace render {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    for (const auto& shader : RenderWorld::Current().shaders) {
        if (shader->name() == name) {
            return shader;
        }
    }
    return nullptr;
}

}  // namespace render
