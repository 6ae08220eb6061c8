/*
 * Drives the GL renderer through a context that belongs to this object. Create builds the context
 * first and the renderer second, and teardown runs in the opposite order. Most calls make the
 * context current before they reach the renderer; DrawOverlay and EndFrame rely on it being
 * current already, as it is after BeginFrame or Draw.
 */
#include "platform/render/OffscreenRenderer.h"

#include <epoxy/gl.h>

#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderer.h"

namespace render {

struct OffscreenRenderer::Impl {
    std::unique_ptr<gl::GlContext> context;
    std::unique_ptr<gl::GlRenderer> renderer;

    // Also runs when Create gives up halfway, so either pointer may be null here.
    ~Impl() {
        // GL objects go while their context is still current.
        if (context) {
            context->MakeCurrent();
        }
        renderer.reset();
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->context = gl::GlContext::CreateOffscreen(error);
    if (!impl->context) {
        // The lower layer's text in `error` is kept at the end, behind what failed at this level.
        error = "no offscreen OpenGL: " + error;
        return nullptr;
    }
    impl->renderer = gl::GlRenderer::Create(gl::GlRenderer::Target::Offscreen, error);
    if (!impl->renderer) {
        error = "the OpenGL renderer could not start: " + error;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

void OffscreenRenderer::BeginFrame(int screenWidth, int screenHeight) {
    impl_->context->MakeCurrent();
    impl_->renderer->BeginFrame(screenWidth, screenHeight);
}

void OffscreenRenderer::Draw(const CameraFrame& frame) {
    impl_->context->MakeCurrent();
    impl_->renderer->Draw(frame);
}

void OffscreenRenderer::DrawOverlay(const OverlayBatch& batch) {
    impl_->renderer->DrawOverlay(batch);
}

void OffscreenRenderer::Blit(const BlitCommand& command) {
    impl_->context->MakeCurrent();
    impl_->renderer->Blit(command);
}

void OffscreenRenderer::EndFrame() {
    impl_->renderer->EndFrame();
}

Bitmap OffscreenRenderer::ReadTarget(const std::shared_ptr<RenderTexture>& target) {
    impl_->context->MakeCurrent();
    return impl_->renderer->ReadTarget(target);
}

Bitmap OffscreenRenderer::ReadFrame() {
    impl_->context->MakeCurrent();
    return impl_->renderer->ReadFrame();
}

void OffscreenRenderer::WaitForFrame() {
    impl_->context->MakeCurrent();
    // Blocks until the GL commands issued so far on this context are complete.
    glFinish();
}

const std::string& OffscreenRenderer::description() const {
    return impl_->context->description();
}

}  // namespace render
