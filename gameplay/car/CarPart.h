#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics
namespace render {
class BlendShapes;
}

namespace game {

// What a detachable part is; a label only.
enum class CarPartEnum { CUSTOM = 0, MASK = 1, DOOR_FRONT = 2, DOOR_REAR = 3, TRUNK = 4 };

// A body part that can fall off the car (a door, the trunk, a mask). It rides with the car as a
// trigger, its own body kinematic and switched off, and falls once the car's damage armed it: when
// the zone it depends on is dented past `fallOffTrigger`, or after a few solid things (not the
// car's own) have touched it. A falling part takes its dependent parts with it.
class CarPart final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    CarPartEnum partType = CarPartEnum::CUSTOM;
    // Touches it takes at the least before it falls; it draws 0 to 3 more at start.
    int minCollisionCounter = 0;
    engine::Handle<render::BlendShapes> dependentBlendMesh;
    // The blend shape of that mesh it follows; -1 follows any shape of any mesh.
    int dependentBlendMeshID = -1;
    // The damage (0..2.5) past which it falls.
    float fallOffTrigger = 0.5f;
    // The part vanishes instead of falling.
    bool disableOnFallOff = false;
    std::vector<engine::Handle<CarPart>> dependentCarParts;
    engine::PersistentEvent FallOffEvent;

    int collisionCounter = 0;
    bool dependentFromBlendMesh = false;
    physics::Rigidbody* rigid = nullptr;
    // Its collider, a trigger while it rides on the car.
    physics::Collider* meshCollider = nullptr;
    physics::Rigidbody* carRigid = nullptr;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerStay(physics::Collider& other) override;

    // Drops the part (and its dependents): once.
    void EnableRigid();
    bool fallen() const { return fallen_; }

private:
    void OnDamageChanged(render::BlendShapes* mesh, int shape, float damage);
    // Switched on by the car's damage and still riding on the car.
    bool Armed() const;
    bool TouchedBySolidScenery(const physics::Collider& other) const;

    engine::Event<render::BlendShapes*, int, float>::Connection damageConnection_;
    bool fallen_ = false;
};

}  // namespace game
