#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/physics/WheelHit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class ConstantForce;
class Rigidbody;
class SkidMarks;
class WheelCollider;
class WheelSuspension;
}  // namespace physics
namespace render {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace render

namespace game {

// What the player's car is made of, found once when it is set up: its body, wheels, visible
// wheels and their dust, the skid-mark trails, the brake-light materials and the suspension.
// The car's helpers share it; only the car's set-up fills it.
struct CarRig {
    engine::Transform* trans = nullptr;
    physics::Rigidbody* rigid = nullptr;
    physics::WheelSuspension* suspension = nullptr;
    // Added at run start, switched off at the take-off.
    physics::ConstantForce* downforce = nullptr;
    std::vector<physics::WheelCollider*> wheels;
    std::vector<engine::Transform*> wheelCollidersTrans;
    // Child 1 of each wheel collider's object; empty without visible wheels.
    std::vector<engine::Transform*> wheelsTrans;
    // The particle system on child 0 of each wheel collider's object (may be null).
    std::vector<render::ParticleSystem*> wheelParticles;
    std::vector<int> skidmarksID;
    std::vector<physics::WheelHit> wheelHits;
    // Found when the car is chosen; the per-frame marks never search the scene.
    engine::Handle<physics::SkidMarks> skidMarks;
    std::vector<render::Renderer*> renderers;
    std::shared_ptr<render::Material> myStopMat;
    std::shared_ptr<render::Material> myStopMat2;
    engine::Color exhoustParticlesColor = engine::Color::white();
    engine::Color boostParticlesColor = engine::Color::gray();
    float defaultDampingRatio = 0;
    float defaultNaturalFrequency = 0;
    // The rear wheels' torque chosen by this frame's control.
    float motorTorque = 0;
};

}  // namespace game
