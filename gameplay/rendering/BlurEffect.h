#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class ComponentRegistry;
}
namespace render {
class Camera;
class Material;
class RenderTexture;
}  // namespace render

namespace game {

// A blur over everything its camera draws, faded in and out in real time. Sharp, it costs
// nothing: the camera draws straight to the screen. Otherwise the camera draws into a
// screen-sized image, which is copied down to `scale` of its size and blurred there in
// `passes` passes between two images; the result goes to the screen, mixed with the sharp
// picture while a transition runs. Every image is borrowed for the frame and given back.
class BlurEffect final : public engine::Behaviour {
public:
    enum class TransitionStatus : std::int32_t {
        Sharp = 0,
        Blurred = 1,
        Blurring = 2,
        Sharpening = 3
    };

    static constexpr const char* ShaderPath = "Custom/Postprocessing/Gauss 5x5 Optimized";

    engine::Event<> OnBlurEnd;
    engine::Event<> OnSharpEnd;

    // Blurs over `transitionTime` seconds of real time; at once for 0 or less.
    void Blur(float transitionTime);
    void Sharpen(float transitionTime);
    TransitionStatus CurrentStatus() const { return currentStatus; }
    // The blur's resolution as a fraction of the camera's, 0.05 to 1.
    float Scale() const { return scale; }
    void SetScale(float value);
    // Blur passes, at least one.
    int Passes() const { return passes; }
    void SetPasses(int value);
    float TransitionProgress() const { return transitionProgress; }
    // The shader or the camera is missing: the effect draws nothing for good.
    bool UnableToRender() const { return unableToRender; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Routine Transition(float transitionTime);
    void BeforeRender(render::Camera& camera);
    void AfterRender(render::Camera& camera);
    void ReleaseImages();

    float scale = 0.2f;
    int passes = 1;
    TransitionStatus currentStatus = TransitionStatus::Sharp;
    bool unableToRender = false;
    float transitionProgress = 0;
    std::shared_ptr<render::Material> effectMaterial;
    engine::Handle<render::Camera> renderCamera;
    std::shared_ptr<render::RenderTexture> originalImage;
    std::shared_ptr<render::RenderTexture> rTargetA;
    std::shared_ptr<render::RenderTexture> rTargetB;
    engine::Event<render::Camera&>::Connection preRender_;
    engine::Event<render::Camera&>::Connection postRender_;
};

}  // namespace game
