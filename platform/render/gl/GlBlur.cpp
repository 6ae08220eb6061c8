/*
 * Draws one picture into another, either as it is or through a 5x5 Gaussian. GlRenderer::Blit
 * makes sure a screen target already has a size, then GlBlur::Blit picks one of three programs
 * from the command's material, sets the pipeline state it needs and draws a single triangle
 * without any vertex buffer. The three programs share one vertex shader and read the source
 * picture from texture unit 0. A blit that did draw onto the screen cancels the clear the frame
 * still owes.
 */
#include "platform/render/gl/GlBlur.h"

#include "platform/engine/Console.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlRenderer.h"

namespace render::gl {

namespace {

// One triangle that covers the target; uv runs 0..1 over it.
const char* const kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCopy = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uMainTex, vUv);
}
)";

// 1 4 6 4 1 over five texels equals three bilinear taps: the middle one with weight 6/16 and
// one 1.2 texels to each side with weight 5/16, where the filter blends 4 and 1 by 4:1.
#define AIRTIME_GAUSS_GLSL                                                        \
    "uniform sampler2D uMainTex;\n"                                               \
    "uniform vec2 uTexel;\n"                                                      \
    "vec4 Gauss5x5(vec2 uv) {\n"                                                  \
    "    const float offset = 1.2;\n"                                             \
    "    const vec3 weight = vec3(0.3125, 0.375, 0.3125);\n"                      \
    "    vec4 sum = vec4(0.0);\n"                                                 \
    "    for (int y = -1; y <= 1; ++y) {\n"                                       \
    "        for (int x = -1; x <= 1; ++x) {\n"                                   \
    "            vec2 at = uv + vec2(float(x), float(y)) * offset * uTexel;\n"    \
    "            sum += weight[x + 1] * weight[y + 1] * texture(uMainTex, at);\n" \
    "        }\n"                                                                 \
    "    }\n"                                                                     \
    "    return sum;\n"                                                           \
    "}\n"

// The macro is a run of string literals, so the version line, the shared function and the raw
// string join into one source. `#version` has to stay in front of everything else.
const char* const kGauss = "#version 330 core\n" AIRTIME_GAUSS_GLSL R"(
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = Gauss5x5(vUv);
}
)";

// Both pictures are read at the same uv, so they may differ in size. With uLerp at 0.25 a pixel is
// three quarters sharp and one quarter blurred.
const char* const kTransition = "#version 330 core\n" AIRTIME_GAUSS_GLSL R"(
in vec2 vUv;
uniform sampler2D uSharpTex;
uniform float uLerp;
out vec4 fragColor;
void main() {
    fragColor = mix(texture(uSharpTex, vUv), Gauss5x5(vUv), clamp(uLerp, 0.0, 1.0));
}
)";

}  // namespace

// Needs a current GL context. The first program that fails to build ends the chain, so `error`
// describes that one; the half-built object is then destroyed with `vao_` still 0, which GL
// ignores when deleting.
std::unique_ptr<GlBlur> GlBlur::Create(std::string& error) {
    std::unique_ptr<GlBlur> blur(new GlBlur());
    if (!blur->copy_.Build("blit copy", kVertex, kCopy, error) ||
        !blur->gauss_.Build("blur", kVertex, kGauss, error) ||
        !blur->transition_.Build("blur transition", kVertex, kTransition, error)) {
        return nullptr;
    }
    // A core profile refuses to draw without a bound vertex array, even when no attribute is read.
    // This one stays empty: the vertex shader turns the vertex numbers 0, 1 and 2 into the corners
    // (0,0), (2,0) and (0,2).
    glGenVertexArrays(1, &blur->vao_);
    return blur;
}

GlBlur::~GlBlur() {
    glDeleteVertexArrays(1, &vao_);
}

// `insert` reports true only the first time a text goes in, so a blit repeated every frame logs a
// single line.
void GlBlur::ReportUnknown(const std::string& what) {
    if (reported_.insert(what).second) {
        engine::Console::LogError("GlBlur: " + what + "; the image is copied as it is");
    }
}

bool GlBlur::Blit(GlResources& resources, const GlTarget& screen, const BlitCommand& command) {
    if (command.source == nullptr) {
        return false;
    }
    // Reading a texture while drawing into it gives undefined pixels in GL. Both are non-null if
    // they match here, since a missing source has already returned.
    if (command.source == command.target) {
        engine::Console::LogError("GlBlur: an image cannot be blitted into itself");
        return false;
    }
    const GlTarget* target =
        command.target != nullptr ? &resources.TargetFor(command.target) : &screen;
    const GLuint source = resources.TargetFor(command.source).color;

    // The plain copy is the fallback: an unknown shader, a material without a shader, or a pass
    // above 0 is reported and leaves this choice standing, so the target still gets a picture.
    GlProgram* program = &copy_;
    const Material* material = command.material;
    if (material != nullptr) {
        const std::string shader = material->shader != nullptr ? material->shader->name() : "";
        if (shader != kBlurShader) {
            ReportUnknown("no image effect for the shader '" + shader + "'");
        } else if (command.pass > 0) {
            ReportUnknown("the shader '" + shader + "' has no pass " +
                          std::to_string(command.pass));
        } else {
            program = material->IsKeywordEnabled("TRANSITION") ? &transition_ : &gauss_;
        }
    }

    // Culling is off so the triangle's winding does not matter, and depth is off so it is neither
    // tested nor written. Nothing is restored afterwards; the mesh, sprite and overlay draws set
    // these three switches themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(0, 0, target->width, target->height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program->Use();
    glUniform1i(program->Uniform("uMainTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    if (program != &copy_) {
        // The step is one texel of the source, not of the target: a source 256 wide gives 1/256,
        // however small the target is.
        glUniform2f(program->Uniform("uTexel"), 1.0f / static_cast<float>(command.source->width()),
                    1.0f / static_cast<float>(command.source->height()));
    }
    // `material` cannot be null here, because only the branch that checked it selects this
    // program.
    if (program == &transition_) {
        glUniform1i(program->Uniform("uSharpTex"), 1);
        glUniform1f(program->Uniform("uLerp"), material->GetFloat("_LerpVal"));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, resources.TextureFor(material->GetTexture("_SharpTex")));
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return true;
}

// The renderer's entry for image effects, beside the effects themselves.
void GlRenderer::Blit(const BlitCommand& command) {
    // The window's framebuffer is 0 by nature, so there only the width tells whether BeginFrame
    // has run.
    if (command.target == nullptr) {
        // The screen is the frame: the window's framebuffer at the size BeginFrame gave, or
        // the renderer's own picture once it exists.
        const bool noFrame =
            target_ == Target::Offscreen ? frame_.framebuffer == 0 : frame_.width == 0;
        if (noFrame) {
            engine::Console::LogError("GlRenderer: a blit to the screen before the first frame");
            return;
        }
    }
    // A blit to the screen covers every pixel of it, so a later camera must not clear it.
    if (blur_->Blit(resources_, frame_, command) && command.target == nullptr) {
        // A blit that drew nothing leaves the flag alone, and the frame still gets its clear.
        clearPending_ = false;
    }
}

}  // namespace render::gl
