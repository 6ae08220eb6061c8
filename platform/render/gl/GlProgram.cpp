/*
 * Compiles and links shader pairs and hands out uniform locations from a cache. Build has to
 * succeed before Use or Uniform means anything, and every call needs a current GL context.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace render::gl {

namespace {

// Returns 0 on failure, which is not a valid shader name; `log` is written only then.
GLuint Compile(GLenum stage, const char* source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra byte keeps the text terminated even when the reported length is 0.
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

bool GlProgram::Build(const std::string& name, const char* vertex, const char* fragment,
                      std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    if (vs == 0) {
        error = "shader '" + name + "' (vertex): " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    if (fs == 0) {
        glDeleteShader(vs);
        error = "shader '" + name + "' (fragment): " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // A shader still attached is only marked for deletion and goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(id_, length, nullptr, text.data());
        error = "shader '" + name + "' (link): " + text.data();
        // `id_` keeps the failed program, and the destructor deletes it.
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    // A name the program lacks gives -1, which is cached too; GL ignores values sent there.
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) {
        it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    }
    return it->second;
}

}  // namespace render::gl
