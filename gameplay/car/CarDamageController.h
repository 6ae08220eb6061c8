#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/car/PhysicMaterialHelper.h"
#include "gameplay/car/WheelBreakAway.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class Collider;
struct PhysicMaterial;
class WheelCollider;
}  // namespace physics
namespace render {
class BlendShapes;
}

namespace game {

class CarPart;

// More blend shapes of a zone's mesh that follow its first one.
struct ClassBlendID {
    std::vector<int> blendID;
    // Every listed shape of the mesh gets `value` (0..250).
    void SetBlend(render::BlendShapes* mesh, float value) const;
};

// Scene events for each wheel that breaks away, by axle and wheel index.
struct AdditionalWheelEvents {
    engine::PersistentEvent FrontFirstWheelEvent;
    engine::PersistentEvent FrontSecondWheelEvent;
    engine::PersistentEvent RearFirstWheelEvent;
    engine::PersistentEvent RearSecondWheelEvent;
};

// The car's crash damage. A contact's velocity, seen in the car's own axes, dents every damage
// zone it points into (zone 0 the front, zone 2 the rear): the zone's blend shape grows, its
// collider shrinks toward its full-damage scale, the headlights go out on the first front dent,
// and a zone dented past its axle's threshold breaks wheels away. Contacts closer together than
// `collisionBlendInterval` count as one crash. It also keeps the body sliding on ice until the
// car has flown, as triggers on the ramp (the wheels carry the car) and solid from the take-off.
class CarDamageController final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    static constexpr float kMaxDamage = 2.5f;
    // A zone is dented only when the contact points into it at least this much.
    static constexpr float kMinZoneDamage = 0.1f;

    // Contact velocity (m/s) to damage.
    float collisionForceFactor = 0.0075f;
    // Seconds of game time between two damage steps.
    float collisionBlendInterval = 0.33f;
    double allowNextCollisionBlendTime = 0;

    // Per damage zone (arrays of equal length).
    std::vector<engine::Vector3> blendDirection;
    std::vector<float> blendForceMultiplier;
    std::vector<engine::Handle<render::BlendShapes>> blendedMesh;
    std::vector<int> blendedMeshID = std::vector<int>(3, 0);
    std::vector<ClassBlendID> blendedMeshAdditionalIDs;
    bool useAdditionalBlendID = false;
    std::vector<engine::Handle<engine::Transform>> collidersTrans;
    std::vector<engine::Vector3> colliderMinScale;
    // Found at start: each zone collider's own scale.
    std::vector<engine::Vector3> colliderMaxScale;

    std::vector<engine::Handle<physics::WheelCollider>> frontWheelColliders;
    std::vector<engine::Handle<physics::WheelCollider>> rearWheelColliders;
    float frontWheelDetachFactor = 1;
    float rearWheelDetachFactor = 1;

    std::vector<engine::Handle<engine::GameObject>> headlights;
    bool checkHeadlights = true;

    std::shared_ptr<physics::PhysicMaterial> iceMaterial;
    std::vector<PhysicMaterialHelper> physicMaterials;
    std::vector<engine::Handle<physics::Collider>> bodyColliders;
    int bodyCollidersCount = 0;
    std::vector<engine::Handle<CarPart>> carParts;
    engine::Transform* trans = nullptr;
    engine::Transform* transParent = nullptr;

    // A zone's mesh, its blend shape and the zone's damage (0..2.5), after every damage step.
    static inline engine::Event<render::BlendShapes*, int, float> DamageChangedEvent;
    // The name of a wheel collider's object whose wheel broke away.
    engine::Event<const std::string&> WheelDetachEvent;
    AdditionalWheelEvents additionalWheelEvents;

    CarDamageController();
    ~CarDamageController() override;

    void Start() override;

    // The car's contact after its landing flag is set.
    void AddCollisionVector(engine::Vector3 relativeVelocity);
    // Run start: the body's colliders become triggers.
    void DisableColliders();
    // Take-off: solid again.
    void EnableColliders();
    // A second after the take-off: own materials, car parts armed, damage steps allowed.
    void EnableCollislions();

    // Zones the arrays describe completely.
    int zoneCount() const { return zoneCount_; }

private:
    void DentZone(int zone, engine::Vector3 damage);
    void SetBodyTriggers(bool trigger);

    std::unique_ptr<WheelBreakAway> frontWheels_;
    std::unique_ptr<WheelBreakAway> rearWheels_;
    int zoneCount_ = 0;
};

}  // namespace game
