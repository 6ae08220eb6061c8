#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ComponentRegistry;
}
namespace render {
class Camera;
}

namespace game {

// A camera that films the car for a run instead of the follow camera: either riding on the
// car at a fixed offset, or chasing a point in the car's own axes and looking at the car.
class TVCamera final : public engine::Behaviour {
public:
    // Rate of the chase, per second of game time.
    float lerpSpeed = 12;
    // The chased point in the car's axes, metres.
    engine::Vector3 lerpTargetDelta;
    engine::Handle<render::Camera> cam;

    void SetCamera(bool lerp, engine::Vector3 delta, float speed);

    void Awake() override;
    void LateUpdate() override;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace game
