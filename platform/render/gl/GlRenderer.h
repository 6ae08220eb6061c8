#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackEnd.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlResources.h"

namespace physics {
class Rigidbody;
}
namespace render {
class MeshRenderer;
}

namespace render::gl {

class GlBlur;

// Draws the render model with OpenGL 3.3 core: a frame goes into an offscreen picture at the
// screen's size, or straight into the window of the current context; cameras with a render
// texture draw into its framebuffer. The world is y up with z forward seen
// from a left-handed view, so the view matrix mirrors z before a right-handed projection and
// front faces are the clockwise ones. Needs a current context for its whole life.
class GlRenderer {
public:
    enum class Target {
        Offscreen,  // a framebuffer object of the renderer's own
        Window,     // the default framebuffer of the current context
    };
    // Null with `error` set when a shader does not build.
    static std::unique_ptr<GlRenderer> Create(Target target, std::string& error);
    ~GlRenderer();

    void BeginFrame(int width, int height);
    void Draw(const CameraFrame& frame);
    void DrawOverlay(const OverlayBatch& batch);
    void Blit(const BlitCommand& command);
    void EndFrame();
    // The frame's picture, top row first.
    Bitmap ReadFrame();
    // What cameras drew into the render texture, top row first.
    Bitmap ReadTarget(const std::shared_ptr<RenderTexture>& target);

    struct SpriteVertex {
        float x, y, z, u, v, r, g, b, a;
    };

private:
    struct View {
        engine::Matrix4x4 viewProjection;
        engine::Vector3 position;
        engine::Vector3 right;
        engine::Vector3 up;
    };
    GlRenderer() = default;
    // Binds the frame's framebuffer and viewport; false when there is no frame yet.
    bool BindFrame();
    // Clears the frame unless a camera has painted it since BeginFrame.
    void ClearIfPending();
    // Reads the bound framebuffer into the bitmap, which has its size.
    void ReadPixelsInto(Bitmap& bitmap);
    void SetFog(GlProgram& program, const CameraFrame& frame, const View& view);
    void DrawSky(const CameraFrame& frame, const View& view);
    // Opaque meshes, then the sky when the camera shows one, then transparent meshes.
    void DrawMeshes(const CameraFrame& frame, const View& view, bool sky);
    void DrawSkidMarks(const CameraFrame& frame, const View& view);
    void DrawShadows(const CameraFrame& frame, const View& view);
    void DrawParticles(const CameraFrame& frame, const View& view);
    void DrawSprites(const std::vector<SpriteVertex>& vertices, bool round, const View& view,
                     const CameraFrame& frame);
    // From the mesh's own axes to its object's: identity, except that a unit cube on an object
    // with a box collider takes the collider's centre and size, so scenery is drawn exactly as
    // large as it collides.
    static engine::Matrix4x4 MeshToObject(const MeshRenderer& renderer);
    // The correction that moves a body's object from its last stepped pose to where it is
    // between the last two steps (identity for bodies that did not step).
    const engine::Matrix4x4& Interpolation(const physics::Rigidbody* body);

    GlResources resources_;
    GlProgram lit_;
    GlProgram sky_;
    GlProgram sprite_;
    GlProgram overlay_;
    std::unique_ptr<GlBlur> blur_;
    GLuint emptyVao_ = 0;
    GLuint streamVao_ = 0;
    GLuint streamBuffer_ = 0;
    GLuint overlayVao_ = 0;
    GLuint overlayBuffer_ = 0;
    Target target_ = Target::Offscreen;
    // The frame: the renderer's own framebuffer, or framebuffer 0 of the window.
    GlTarget frame_;
    bool clearPending_ = false;
    std::vector<std::uint8_t> readBack_;
    std::unordered_map<const physics::Rigidbody*, engine::Matrix4x4> interpolation_;
};

}  // namespace render::gl
