#include "platform/render/WindowRenderer.h"

#include <optional>

#include "platform/render/gl/GlRenderer.h"
#include "platform/window/SystemLibraryAllocations.h"

namespace render {

struct WindowRenderer::Impl {
    std::function<void()> makeCurrent;
    std::unique_ptr<gl::GlRenderer> renderer;
    // The GL driver keeps what it builds while frames draw (draw-time shader variants and
    // their global lists) until it is unloaded with the window; the same drawing is checked for
    // leaks of our own through the offscreen back end.
    std::optional<window::SystemLibraryAllocations> drawing;

    ~Impl() {
        // GL objects go while their context is still current.
        makeCurrent();
        renderer.reset();
    }
};

WindowRenderer::WindowRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowRenderer::~WindowRenderer() = default;

std::unique_ptr<WindowRenderer> WindowRenderer::Create(std::function<void()> makeCurrent,
                                                       std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->makeCurrent = std::move(makeCurrent);
    impl->makeCurrent();
    impl->renderer = gl::GlRenderer::Create(gl::GlRenderer::Target::Window, error);
    if (!impl->renderer) {
        error = "the OpenGL renderer could not start: " + error;
        return nullptr;
    }
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(std::move(impl)));
}

void WindowRenderer::BeginFrame(int screenWidth, int screenHeight) {
    impl_->makeCurrent();
    impl_->drawing.emplace();
    impl_->renderer->BeginFrame(screenWidth, screenHeight);
}

void WindowRenderer::Draw(const CameraFrame& frame) {
    impl_->renderer->Draw(frame);
}

void WindowRenderer::DrawOverlay(const OverlayBatch& batch) {
    impl_->renderer->DrawOverlay(batch);
}

void WindowRenderer::Blit(const BlitCommand& command) {
    // Image effects may come outside a frame, after something else made its context current.
    impl_->makeCurrent();
    impl_->renderer->Blit(command);
}

void WindowRenderer::EndFrame() {
    impl_->renderer->EndFrame();
    impl_->drawing.reset();
}

Bitmap WindowRenderer::ReadTarget(const std::shared_ptr<RenderTexture>& target) {
    impl_->makeCurrent();
    return impl_->renderer->ReadTarget(target);
}

Bitmap WindowRenderer::ReadFrame() {
    impl_->makeCurrent();
    return impl_->renderer->ReadFrame();
}

}  // namespace render
