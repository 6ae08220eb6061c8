#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/render/Bitmap.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/RenderSettings.h"

namespace render {

class Camera;
class Material;
class Renderer;
class RenderTexture;

// What one camera drew in one frame, as the renderer was given it.
struct CameraFrame {
    std::string camera;
    int frame = 0;
    std::shared_ptr<RenderTexture> target;
    int pixelWidth = 0;
    int pixelHeight = 0;
    engine::Color background;
    RenderSettingsState settings;
    int qualityLevel = 0;
    int renderers = 0;  // visible renderers on the camera's layers
    // Only for a back end that draws pictures: the camera itself and those renderers.
    const Camera* source = nullptr;
    std::vector<Renderer*> visible;
};

// One image copied into another through a material pass (an image effect). A null target is
// the screen; without a material the source is copied as it is, scaled to the target's size.
// Pass -1 runs every pass of the material's shader.
struct BlitCommand {
    int frame = 0;
    std::shared_ptr<RenderTexture> source;
    std::shared_ptr<RenderTexture> target;
    const Material* material = nullptr;
    int pass = -1;
};

// A blit as the null renderer keeps it: the material as it was at the time.
struct BlitRecord {
    std::shared_ptr<RenderTexture> source;
    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<const Material> material;
    int pass = -1;
};

// Draws cameras: the null renderer for tests and headless runs, OpenGL for the window and for
// offscreen frames. A frame of a back end that draws pictures runs BeginFrame, Draw for each
// camera by depth, DrawOverlay for the canvases, then EndFrame; a camera drawn on request
// (Camera::Render) may come outside a frame.
class IRenderBackEnd {
public:
    virtual ~IRenderBackEnd() = default;
    // False for a back end that only records, so the model skips building what it would draw.
    virtual bool drawsPictures() const { return false; }
    virtual void BeginFrame(int /*screenWidth*/, int /*screenHeight*/) {}
    virtual void Draw(const CameraFrame& frame) = 0;
    virtual void DrawOverlay(const OverlayBatch& /*batch*/) {}
    // Comes between a camera's drawing and the next; may come outside a frame.
    virtual void Blit(const BlitCommand& /*command*/) {}
    virtual void EndFrame() {}
    // The picture last drawn into `target`, top row first, opaque. This default, for back ends
    // that draw no pictures, is the target's size in opaque black.
    virtual Bitmap ReadTarget(const std::shared_ptr<RenderTexture>& target);
};

// Draws nothing and keeps the last frame's camera pictures, so tests read what would have
// been drawn; earlier frames are dropped, so long headless runs hold no history.
class NullRenderBackEnd final : public IRenderBackEnd {
public:
    void Draw(const CameraFrame& frame) override;
    // Nothing was drawn: the target's size in the background colour, made opaque, of the last
    // camera this frame that drew into it (black when none did), as a clear would leave it.
    Bitmap ReadTarget(const std::shared_ptr<RenderTexture>& target) override;
    void Blit(const BlitCommand& command) override;
    const std::vector<CameraFrame>& lastFrame() const { return lastFrame_; }
    // The blits of the last frame that had any, in order.
    const std::vector<BlitRecord>& lastBlits() const { return lastBlits_; }
    int framesDrawn() const { return framesDrawn_; }

private:
    std::vector<CameraFrame> lastFrame_;
    std::vector<BlitRecord> lastBlits_;
    int lastBlitFrame_ = -1;
    int framesDrawn_ = 0;
};

}  // namespace render
