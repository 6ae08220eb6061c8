/*
 * Draws a preview camera's view into an off-screen image and shows it in UI images. Init, reached
 * from Start or from StartRender, makes the image and prepares the camera once. StartRender then
 * joins camera, image and UI, and StopRender detaches the camera again. isRendering_ makes
 * repeated starts or stops do nothing, while isStartDone holds back OnEnable and OnDisable until
 * Start has run.
 */
#include "gameplay/rendering/RenderToTextureScript.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

// Depth bits of the preview's image.
constexpr int kPreviewDepth = 16;

}  // namespace

std::shared_ptr<render::RenderTexture> RenderToTextureScript::MakeImage() const {
    auto image =
        std::make_shared<render::RenderTexture>(renderResolution.width, renderResolution.height,
                                                kPreviewDepth, renderResolution.antiAliasing);
    image->autoGenerateMips = false;
    image->expectsRestore = true;
    return image;
}

void RenderToTextureScript::Init() {
    // Without a camera isReady stays false, so one assigned later is still prepared by the next
    // StartRender.
    if (isReady || !previewCamera) {
        return;
    }
    isReady = true;
    previewRender_ = MakeImage();
    // A camera that does not clear colour would leave earlier frames in the image. It is switched
    // to a solid white with zero alpha, so areas where nothing is drawn carry no opacity.
    if (previewCamera->clearFlags == render::CameraClearFlags::Nothing ||
        previewCamera->clearFlags == render::CameraClearFlags::Depth) {
        previewCamera->clearFlags = render::CameraClearFlags::SolidColor;
        previewCamera->backgroundColor = engine::Color(1, 1, 1, 0);
    }
    // The camera stays off until StartRender gives it the image to draw into.
    previewCamera->SetEnabled(false);
}

void RenderToTextureScript::Start() {
    Init();
    isStartDone = true;
}

void RenderToTextureScript::OnEnable() {
    // An enable that comes before Start does not begin rendering; a later enable or a direct
    // StartRender does.
    if (startStopOnEnable && isStartDone) {
        StartRender();
    }
}

void RenderToTextureScript::OnDisable() {
    if (startStopOnEnable && isStartDone) {
        StopRender();
    }
}

void RenderToTextureScript::StartRender(int width, int height, int antiAliasing) {
    // While rendering is on, the call below returns at once, so a new resolution takes effect only
    // at the next start after a stop.
    renderResolution = {width, height, antiAliasing};
    StartRender();
}

void RenderToTextureScript::StartRender() {
    if (isRendering_) {
        return;
    }
    Init();
    if (!previewCamera || previewRender_ == nullptr) {
        engine::Console::LogError("RenderToTextureScript on '" + gameObject().name() +
                                  "' has no preview camera to render");
        return;
    }
    isRendering_ = true;
    // The image is kept between runs and replaced only when the size or antialiasing differs;
    // starting twice with 512, 512, 2 reuses it.
    if (previewRender_->width() != renderResolution.width ||
        previewRender_->height() != renderResolution.height ||
        previewRender_->antiAliasing() != renderResolution.antiAliasing) {
        previewRender_ = MakeImage();
    }
    previewCamera->SetEnabled(true);
    previewCamera->targetTexture = previewRender_;
    // Draws once right away, so the UI images have a finished picture when they are switched on
    // below.
    previewCamera->Render();
    for (const auto& image : previewTexture) {
        if (image) {
            image->SetEnabled(true);
            image->mainTexture = previewCamera->targetTexture;
        }
    }
}

void RenderToTextureScript::StopRender() {
    if (!isRendering_) {
        return;
    }
    isRendering_ = false;
    // Only the camera is detached: the UI images stay enabled with the last picture, and
    // previewRender_ is kept for the next start.
    if (previewCamera) {
        previewCamera->targetTexture = nullptr;
        previewCamera->SetEnabled(false);
    }
}

void RenderToTextureScript::Register(engine::ComponentRegistry& registry) {
    registry.RegisterStruct<ResolutionStruct>("RenderToTextureScript.ResolutionStruct")
        .Field("width", &ResolutionStruct::width)
        .Field("height", &ResolutionStruct::height)
        .Field("antiAliasing", &ResolutionStruct::antiAliasing);
    // The cast in this registration selects the StartRender overload without arguments.
    registry.Register<RenderToTextureScript>("RenderToTextureScript")
        .Field("startStopOnEnable", &RenderToTextureScript::startStopOnEnable)
        .Field("previewCamera", &RenderToTextureScript::previewCamera)
        .Field("previewTexture", &RenderToTextureScript::previewTexture)
        .Field("renderResolution", &RenderToTextureScript::renderResolution)
        .Method("StartRender",
                static_cast<void (RenderToTextureScript::*)()>(&RenderToTextureScript::StartRender))
        .Method("StopRender", &RenderToTextureScript::StopRender);
}

}  // namespace game
