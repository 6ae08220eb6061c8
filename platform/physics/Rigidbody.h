#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace engine {
class ComponentRegistry;
}

namespace physics {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
struct WorldState;
}  // namespace detail

// Freeze flags on world axes; combine with |.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezePosition = 14;
    static constexpr int FreezeRotation = 112;
    static constexpr int FreezeAll = 126;
};

// Kept for the renderer; the simulation itself always runs on whole fixed steps.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// A simulated body. Its colliders are those on its object and on child objects that have no
// body of their own. A dynamic body writes its pose to the transform after every fixed step; a
// kinematic one follows its transform (also when that moves because a parent moves). Moving
// the transform of a dynamic body by code teleports it and keeps its velocity.
class Rigidbody final : public engine::Behaviour {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second: v *= 1 / (1 + drag * dt) each step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    // Off: the body and its colliders meet nothing (casts included); it still moves.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

    // In the object's own axes. Computed from the solid colliders (volume-weighted) until set.
    engine::Vector3 centerOfMass() const;
    void SetCenterOfMass(const engine::Vector3& local);
    void ResetCenterOfMass();
    engine::Vector3 worldCenterOfMass() const;
    // Principal moments in the object's axes, from the colliders (kg·m²).
    engine::Vector3 inertiaTensor() const;

    // Pose of the body's object as the simulation sees it. Setting it moves the object at once
    // (a teleport: the velocity is kept).
    engine::Vector3 position() const;
    void SetPosition(const engine::Vector3& position);
    engine::Quaternion rotation() const;
    void SetRotation(const engine::Quaternion& rotation);

    engine::Vector3 velocity() const;
    void SetVelocity(const engine::Vector3& velocity);
    // Radians per second, world axes.
    engine::Vector3 angularVelocity() const;
    void SetAngularVelocity(const engine::Vector3& radiansPerSecond);
    engine::Vector3 GetPointVelocity(const engine::Vector3& worldPoint) const;

    void AddForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // A push away from `center` through the body's centre of mass, falling off linearly to zero
    // at `radius` (radius 0: no fall-off). The centre is taken `upwardsModifier` lower for the
    // direction only, which lifts the bodies it pushes.
    void AddExplosionForce(float force, const engine::Vector3& center, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Where the object stood before and after the last fixed step that moved it, for drawing
    // smooth motion between steps. False until a step has moved it.
    struct StepPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    bool GetStepPoses(StepPose& before, StepPose& after) const;
    void RecordStep(const StepPose& before, const StepPose& after);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }
    // The world's record of this body while it is simulated (opaque outside the physics layer).
    detail::BodyRecord* record() const { return record_; }

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    friend void RegisterPhysicsTypes(engine::ComponentRegistry& registry);

    StepPose stepBefore_;
    StepPose stepAfter_;
    bool stepped_ = false;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 50;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    int constraints_ = 0;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    bool customCenterOfMass_ = false;
    engine::Vector3 centerOfMass_;
    // Held while the body is not in a world (inactive object).
    engine::Vector3 velocity_;
    engine::Vector3 angularVelocity_;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace physics
