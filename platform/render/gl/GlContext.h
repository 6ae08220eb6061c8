#pragma once

#include <memory>
#include <string>

namespace render::gl {

// An OpenGL 3.3 core context with no window and no display: EGL's surfaceless platform
// (Mesa's llvmpipe draws it on the processor). Everything is drawn into framebuffer objects.
class GlContext {
public:
    // Null with `error` set when EGL or the GL version is not available.
    static std::unique_ptr<GlContext> CreateOffscreen(std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void MakeCurrent();
    const std::string& description() const { return description_; }

private:
    GlContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string description_;
};

}  // namespace render::gl
