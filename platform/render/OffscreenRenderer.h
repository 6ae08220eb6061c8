#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackEnd.h"

namespace render {

// The OpenGL back end without a window: frames are drawn into an offscreen picture of the
// screen's size through EGL's surfaceless platform (Mesa's llvmpipe works with no display
// and no graphics card). Creating one loads the GL libraries; until then nothing of them is
// touched, so headless runs that ask for no pictures pay nothing.
class OffscreenRenderer final : public IRenderBackEnd {
public:
    // Null with `error` saying what is missing.
    static std::unique_ptr<OffscreenRenderer> Create(std::string& error);
    ~OffscreenRenderer() override;

    bool drawsPictures() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void Draw(const CameraFrame& frame) override;
    void DrawOverlay(const OverlayBatch& batch) override;
    void Blit(const BlitCommand& command) override;
    void EndFrame() override;
    Bitmap ReadTarget(const std::shared_ptr<RenderTexture>& target) override;

    // The last frame as a player would see it, top row first.
    Bitmap ReadFrame();
    // Returns once the last frame is drawn (llvmpipe draws on its own threads), without reading
    // it back.
    void WaitForFrame();
    // The GL implementation in use, for logs ("llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5").
    const std::string& description() const;

private:
    struct Impl;
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
