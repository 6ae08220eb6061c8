#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackEnd.h"

namespace render {

// The OpenGL back end drawing straight into a window: the same renderer as the offscreen one,
// with the window's default framebuffer as the frame. The window owns the context and shows
// each frame (swaps) after the engine's tick; `makeCurrent` puts its context back before a
// frame, in case something else drew meanwhile.
class WindowRenderer final : public IRenderBackEnd {
public:
    // Call with the window's context current. Null with `error` saying why.
    static std::unique_ptr<WindowRenderer> Create(std::function<void()> makeCurrent,
                                                  std::string& error);
    ~WindowRenderer() override;

    bool drawsPictures() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void Draw(const CameraFrame& frame) override;
    void DrawOverlay(const OverlayBatch& batch) override;
    void Blit(const BlitCommand& command) override;
    void EndFrame() override;
    Bitmap ReadTarget(const std::shared_ptr<RenderTexture>& target) override;
    // The frame drawn so far (the window's back buffer before the swap), top row first.
    Bitmap ReadFrame();

private:
    struct Impl;
    explicit WindowRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
