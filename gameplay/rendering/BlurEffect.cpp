/*
 * Two hooks on the camera do the drawing: BeforeRender redirects the camera into a temporary
 * image, and AfterRender blurs that image and puts it on the screen. Blur and Sharpen draw nothing
 * themselves; they change currentStatus, directly or through the Transition routine, and the hooks
 * read it at each render. Awake must have found the camera and the shader before OnEnable can
 * connect the hooks. The three images normally live from BeforeRender to the matching AfterRender,
 * and OnDisable returns any that are left.
 */
#include "gameplay/rendering/BlurEffect.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace game {

namespace {

constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 1;
// Depth bits of the borrowed images.
constexpr int kImageDepth = 8;
constexpr const char* kTransitionKeyword = "TRANSITION";

}  // namespace

void BlurEffect::SetScale(float value) {
    scale = engine::Mathf::Clamp(value, kMinScale, kMaxScale);
}

void BlurEffect::SetPasses(int value) {
    // Anything below 2 becomes 1, so AfterRender runs at least one pass and the image it picks as
    // the result has been written.
    passes = value < 2 ? 1 : value;
}

void BlurEffect::Awake() {
    // The registry is given the fields themselves, so loaded values bypass the setters; passing
    // them through here applies the limits.
    SetScale(scale);
    SetPasses(passes);
    renderCamera = GetComponent<render::Camera>();
    if (!renderCamera) {
        engine::Console::LogError("BlurEffect on '" + gameObject().name() +
                                  "' is not on a camera and will not render");
        unableToRender = true;
        return;
    }
    std::shared_ptr<const render::Shader> shader = render::Shader::Find(ShaderPath);
    if (shader == nullptr) {
        engine::Console::LogError(std::string("Shader '") + ShaderPath +
                                  "' not found! Make sure it is included in your build!");
        unableToRender = true;
        return;
    }
    effectMaterial = std::make_shared<render::Material>(shader);
}

void BlurEffect::OnEnable() {
    if (unableToRender || !renderCamera) {
        return;
    }
    preRender_ =
        renderCamera->onPreRender.Connect([this](render::Camera& camera) { BeforeRender(camera); });
    postRender_ =
        renderCamera->onPostRender.Connect([this](render::Camera& camera) { AfterRender(camera); });
}

void BlurEffect::OnDisable() {
    preRender_.Disconnect();
    postRender_.Disconnect();
    // If the effect is disabled between the two hooks, the camera still points at an image that is
    // about to be given back, so it is detached first.
    if (originalImage != nullptr && renderCamera) {
        renderCamera->targetTexture = nullptr;
    }
    ReleaseImages();
}

void BlurEffect::Blur(float transitionTime) {
    // An already blurred view still raises the event, so a caller waiting for the end of the blur
    // gets its answer.
    if (currentStatus == TransitionStatus::Blurred) {
        OnBlurEnd.Raise();
        return;
    }
    // A fade still running would go on writing transitionProgress and the status alongside the new
    // one.
    StopAllRoutines();
    if (transitionTime > 0) {
        // Transition takes its direction from the resting state it finds, and leaves at once in
        // any other. An interrupted fade is therefore put back to Sharp, and the mix starts again
        // from 0 rather than from where it stood.
        currentStatus = TransitionStatus::Sharp;
        StartRoutine(Transition(transitionTime));
    } else {
        currentStatus = TransitionStatus::Blurred;
        OnBlurEnd.Raise();
    }
}

void BlurEffect::Sharpen(float transitionTime) {
    if (currentStatus == TransitionStatus::Sharp) {
        OnSharpEnd.Raise();
        return;
    }
    StopAllRoutines();
    if (transitionTime > 0) {
        // The mirror case: the fade starts from fully blurred, even if an interrupted blur had
        // only partly come in.
        currentStatus = TransitionStatus::Blurred;
        StartRoutine(Transition(transitionTime));
    } else {
        currentStatus = TransitionStatus::Sharp;
        OnSharpEnd.Raise();
    }
}

engine::Routine BlurEffect::Transition(float transitionTime) {
    if (currentStatus == TransitionStatus::Sharp) {
        currentStatus = TransitionStatus::Blurring;
    } else if (currentStatus == TransitionStatus::Blurred) {
        currentStatus = TransitionStatus::Sharpening;
    } else {
        co_return;
    }
    transitionProgress = 0;
    float elapsed = 0;
    // Unscaled time keeps the fade running while game time is slowed or stopped. With a time of
    // 0.5 and frames of 0.125 seconds, progress goes 0.25, 0.5, 0.75, 1. Both callers pass a time
    // above 0, so the division does not meet zero.
    while (transitionProgress < 1) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
        transitionProgress = engine::Mathf::Min(elapsed / transitionTime, 1.0f);
    }
    // The resting status is set before the event, so a listener may read it or start the opposite
    // fade right away.
    if (currentStatus == TransitionStatus::Blurring) {
        currentStatus = TransitionStatus::Blurred;
        OnBlurEnd.Raise();
    } else {
        currentStatus = TransitionStatus::Sharp;
        OnSharpEnd.Raise();
    }
}

void BlurEffect::BeforeRender(render::Camera& camera) {
    if (currentStatus == TransitionStatus::Sharp) {
        return;
    }
    // Returns images still held from a render whose AfterRender did not come, before the members
    // are overwritten.
    ReleaseImages();
    const int width = camera.pixelWidth();
    const int height = camera.pixelHeight();
    // The cast drops the fraction: a width of 1918 at scale 0.25 is 479.5 and becomes 479.
    const int smallWidth = static_cast<int>(scale * static_cast<float>(width));
    const int smallHeight = static_cast<int>(scale * static_cast<float>(height));
    originalImage = render::RenderTexture::GetTemporary(width, height, kImageDepth);
    rTargetA = render::RenderTexture::GetTemporary(smallWidth, smallHeight, kImageDepth);
    rTargetB = render::RenderTexture::GetTemporary(smallWidth, smallHeight, kImageDepth);
    camera.targetTexture = originalImage;
}

void BlurEffect::AfterRender(render::Camera& camera) {
    // Null when the view was sharp at BeforeRender and the camera drew without a borrowed image; a
    // blur begun since then shows from the next render.
    if (originalImage == nullptr) {
        return;
    }
    camera.targetTexture = nullptr;
    if (currentStatus == TransitionStatus::Sharp) {
        // Sharpened at once while the camera drew: show what it drew.
        render::Graphics::Blit(originalImage, nullptr);
        ReleaseImages();
        return;
    }
    render::Graphics::Blit(originalImage, rTargetA);
    // The two small images swap roles each pass, so none is read and written at once. Even passes
    // write rTargetB and odd ones rTargetA: two passes end in rTargetA, three in rTargetB, which
    // is what the choice of result below follows.
    for (int pass = 0; pass < passes; ++pass) {
        if (pass % 2 == 0) {
            render::Graphics::Blit(rTargetA, rTargetB, effectMaterial.get(), 0);
        } else {
            render::Graphics::Blit(rTargetB, rTargetA, effectMaterial.get(), 0);
        }
    }
    const auto& result = passes % 2 == 1 ? rTargetB : rTargetA;
    if (currentStatus == TransitionStatus::Blurred) {
        render::Graphics::Blit(result, nullptr);
    } else {
        // At progress 0.25 the mix is 0.25 while blurring and 0.75 while sharpening, so one rising
        // counter serves both directions.
        const float mix = currentStatus == TransitionStatus::Blurring ? transitionProgress
                                                                      : 1 - transitionProgress;
        effectMaterial->EnableKeyword(kTransitionKeyword);
        effectMaterial->SetTexture("_SharpTex", originalImage);
        effectMaterial->SetFloat("_LerpVal", engine::Mathf::Clamp01(mix));
        render::Graphics::Blit(result, nullptr, effectMaterial.get());
        // The same material does the plain blur passes of the next render, so the keyword must not
        // stay on, and the sharp image must not stay referenced once it is given back.
        effectMaterial->DisableKeyword(kTransitionKeyword);
        effectMaterial->SetTexture("_SharpTex", nullptr);
    }
    ReleaseImages();
}

void BlurEffect::ReleaseImages() {
    // Goes through the addresses so that the members themselves are cleared; the null check makes
    // a repeated call do nothing.
    for (auto* image : {&originalImage, &rTargetA, &rTargetB}) {
        if (*image != nullptr) {
            render::RenderTexture::ReleaseTemporary(*image);
            image->reset();
        }
    }
}

void BlurEffect::Register(engine::ComponentRegistry& registry) {
    registry.Register<BlurEffect>("BlurEffect")
        .Field("scale", &BlurEffect::scale)
        .Field("passes", &BlurEffect::passes);
}

}  // namespace game
