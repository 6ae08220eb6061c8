#pragma once

#include <memory>
#include <set>
#include <string>

#include <epoxy/gl.h>

#include "platform/render/RenderBackEnd.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlResources.h"

namespace render::gl {

// Image effects: copies between render textures and the screen, plain or through the
// blur shader "Custom/Postprocessing/Gauss 5x5 Optimized". Its pass 0 is a 5x5 binomial
// Gaussian (weights 1 4 6 4 1 along each axis) read in nine bilinear taps; with the keyword
// "TRANSITION" it mixes "_SharpTex" into the blurred picture by "_LerpVal" (0 sharp,
// 1 blurred). Each draw is one full-target triangle with depth, blending and culling off.
class GlBlur {
public:
    static constexpr const char* kBlurShader = "Custom/Postprocessing/Gauss 5x5 Optimized";

    // Null with `error` set when a program does not build.
    static std::unique_ptr<GlBlur> Create(std::string& error);
    ~GlBlur();
    GlBlur(const GlBlur&) = delete;
    GlBlur& operator=(const GlBlur&) = delete;

    // Draws the command into its target, or into `screen` when it has none; false when it
    // drew nothing.
    bool Blit(GlResources& resources, const GlTarget& screen, const BlitCommand& command);

private:
    GlBlur() = default;
    // Logs once per shader name and pass that has no effect here.
    void ReportUnknown(const std::string& what);

    GlProgram copy_;
    GlProgram gauss_;
    GlProgram transition_;
    GLuint vao_ = 0;
    std::set<std::string> reported_;
};

}  // namespace render::gl
