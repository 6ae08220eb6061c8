/*
 * Brings up an OpenGL context through EGL without any window or surface. CreateOffscreen goes from
 * library to platform, display, API and context, and a step that fails fills `error` and returns
 * null. Once the object holds the handles, its destructor cleans up after a later failure.
 */
#include "platform/render/gl/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace render::gl {

namespace {

// eglGetError also resets the stored error, so call this right after the call that failed. A code
// of 0x3001 ends up as "eglInitialize failed (EGL error 0x3001)".
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(std::string& error) {
    // libepoxy opens the EGL library on demand, so this has to be asked before the first EGL call.
    if (!epoxy_has_egl()) {
        error = "no EGL library is installed (Mesa's libegl-mesa0)";
        return nullptr;
    }
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr ||
        !epoxy_extension_in_string(extensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL offers no surfaceless platform (Mesa's libegl-mesa0 provides it)";
        return nullptr;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = EglError("eglGetPlatformDisplay(surfaceless)");
        return nullptr;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) == EGL_FALSE) {
        error = EglError("eglInitialize");
        return nullptr;
    }
    std::unique_ptr<GlContext> context(new GlContext());
    context->display_ = display;
    // The API bound to the thread decides what eglCreateContext makes; EGL starts out with OpenGL
    // ES.
    if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) {
        error = EglError("eglBindAPI(OpenGL)");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext created = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (created == EGL_NO_CONTEXT) {
        error = EglError("eglCreateContext(OpenGL 3.3 core)");
        return nullptr;
    }
    context->context_ = created;
    context->MakeCurrent();
    // libepoxy reports 10 * major + minor, so 3.3 is 33. It asks the current context, hence
    // MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    context->description_ = std::string(renderer != nullptr ? renderer : "?") + ", OpenGL " +
                            (version != nullptr ? version : "?");
    return context;
}

// The context is released first, because EGL puts off destroying one that is still current.
GlContext::~GlContext() {
    if (display_ != nullptr) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != nullptr) {
            eglDestroyContext(display_, context_);
        }
        // The display is the process's one surfaceless display: terminating it would pull it
        // from under any other context still drawing, so it stays initialised.
    }
}

void GlContext::MakeCurrent() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace render::gl
