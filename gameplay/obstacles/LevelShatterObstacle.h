#pragma once

#include <vector>

#include "gameplay/sound/ClipType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace game {

class RearWheelDrive;

// A breakable obstacle on a trigger volume. The player's car, or a body whose collider carries
// AffectOnKinematicRigids on itself or above, breaks it once: the intact look gives way to its
// pieces (the children of `shatterParent`, kinematic until then), which fall free; the bodies
// around the hitter are pushed away from it; related obstacles break with it, without points or
// sound. A direct hit scores hit points and plays one of its sounds.
class LevelShatterObstacle final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    engine::PersistentEvent OnTriggered;
    std::vector<ClipType> clipsOnTrigger;
    engine::Vector2 clipsPitchRandom{0.9f, 1.1f};
    engine::Vector2 clipsSoundRandom{0.4f, 0.6f};
    bool addPointsOnHit = true;
    // The intact look, swapped for the pieces on a hit; optional.
    engine::Handle<engine::GameObject> wholeObject;
    // The pieces' parent; the obstacle's own object when not set.
    engine::Handle<engine::GameObject> shatterParent;
    // Newtons, applied over one physics step, falling off linearly to zero at the radius.
    float explosionForce = 3000;
    // Metres: how far around the hitter bodies are pushed.
    float explosionRadius = 10;
    std::vector<engine::Handle<LevelShatterObstacle>> relatedShatterObjects;

    bool isTriggered = false;
    int shatterCount = 0;
    physics::Collider* collider = nullptr;
    bool disableMainCollider = true;
    std::vector<physics::Rigidbody*> shatterRigids;
    std::vector<physics::Collider*> shatterMeshs;

    void Awake() override;
    void OnTriggerEnter(physics::Collider& other) override;

    // Breaks the obstacle (once). A hitter without a rigid body breaks nothing and leaves the
    // obstacle as it was, so a later hit by a body still breaks it.
    void HitTarget(physics::Rigidbody* hitRigid, RearWheelDrive* car, bool itsRelatedObject);

private:
    void PlayHitSound();
    void PushNeighbours(physics::Rigidbody& hitRigid);
};

}  // namespace game
