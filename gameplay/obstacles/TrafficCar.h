#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace engine {
class ComponentRegistry;
class Transform;
}  // namespace engine
namespace physics {
class Rigidbody;
}

namespace game {

class RearWheelDrive;
class TrafficCollisionTrigger;

// A car of a traffic lane: from the run's start (or the scene's) it is pushed along its world
// force every frame, the push not scaled by the frame time (the game runs at a fixed 60 frames a
// second), until it runs into the lane's end marker, another traffic car or the player's car.
// Then it stops driving for good, loses its constraints and is knocked away from the contact.
class TrafficCar final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    bool startWithGameplay = true;
    bool endWithGameplay = false;
    physics::ForceMode forceMode = physics::ForceMode::Impulse;
    engine::Vector3 worldAccelerationStartValue{0, 0, 50};
    engine::Vector3 worldAccelerationEndValue{0, 0, 200};
    float collisionForceMultieplier = 250;

    bool isActive = false;
    // Drawn once per car between the start and end values.
    engine::Vector3 accelaration;
    engine::Transform* trans = nullptr;
    physics::Rigidbody* rigid = nullptr;
    engine::Vector3 colisionDirection;
    bool collisionDetected = false;
    engine::Handle<TrafficCollisionTrigger> collisionTrigger;
    engine::Handle<TrafficCar> collisionCar;
    engine::Handle<RearWheelDrive> playerCar;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const physics::Collision& collision) override;

private:
    void OnGameplayStart();
    void OnGameplayStop();

    engine::Event<>::Connection startConnection_;
    engine::Event<>::Connection stopConnection_;
};

}  // namespace game
