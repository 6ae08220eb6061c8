#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace render::gl {

// One linked shader program with its uniform locations looked up once each.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False with `error` naming the program and the compiler's message.
    bool Build(const std::string& name, const char* vertex, const char* fragment,
               std::string& error);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace render::gl
