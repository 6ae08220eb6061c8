#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace game {

class RigidEventSender;

// Damps a body's spin for a moment after its collider hits something: ten times the angular
// drag until 1.5 s of game time after the last hit. The slowed state and its end time are
// shared by every instance in the engine: while one body is slowed, hits on the others only move
// the common end. The check runs once per frame (the game runs at a fixed 60 frames a second).
class SlowRigidbodyRotate final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    static constexpr float kSlowSeconds = 1.5f;
    static constexpr float kDragFactor = 10;

    static bool IsRigidSlowed();
    static double TimeToEndSlowingRotate();

    bool isRigid = false;
    physics::Rigidbody* rigid = nullptr;
    physics::Collider* collider = nullptr;
    float defaultAngularDrag = 0;
    RigidEventSender* rigidEvents = nullptr;

    void Awake() override;
    void OnDisable() override;

private:
    void OnBodyCollision(physics::Collider& hit);
    engine::Routine SlowRotate();

    engine::Event<physics::Collider&>::Connection enterConnection_;
    engine::RoutineHandle slowing_;
};

}  // namespace game
