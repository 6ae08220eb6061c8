/*
 * Drives a traffic car with a steady force until it runs into something that matters, then lets it
 * tumble. Awake picks the force and subscribes to the start and stop of gameplay, which switch
 * isActive; Update pushes while that flag is set. OnCollisionEnter clears the flag on a relevant
 * hit and gives the body one last push.
 */
#include "gameplay/obstacles/TrafficCar.h"

#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/obstacles/TrafficCollisionTrigger.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void TrafficCar::Register(engine::ComponentRegistry& registry) {
    registry.Register<TrafficCar>("TrafficCar")
        .Field("startWithGameplay", &TrafficCar::startWithGameplay)
        .Field("endWithGameplay", &TrafficCar::endWithGameplay)
        .Field("forceMode", &TrafficCar::forceMode)
        .Field("worldAccelerationStartValue", &TrafficCar::worldAccelerationStartValue)
        .Field("worldAccelerationEndValue", &TrafficCar::worldAccelerationEndValue)
        .Field("collisionForceMultieplier", &TrafficCar::collisionForceMultieplier);
}

void TrafficCar::Awake() {
    trans = &transform();
    rigid = gameObject().GetComponentInChildren<physics::Rigidbody>();
    if (rigid == nullptr) {
        engine::Destroy(this);
        return;
    }
    // One random value scales the whole difference, so the result lies on the straight line
    // between the two settings: from (0, 0, 10) to (0, 0, 20), a value of 0.25 gives (0, 0, 12.5).
    accelaration =
        worldAccelerationStartValue +
        (worldAccelerationEndValue - worldAccelerationStartValue) * engine::Random::value();
    if (!startWithGameplay) {
        isActive = true;
    }
    // Without a manager neither signal arrives, so a car that waits for gameplay is not started
    // from here.
    if (GameManager* manager = GameManager::Instance()) {
        startConnection_ = manager->OnGameplayStart.Connect([this] { OnGameplayStart(); });
        stopConnection_ = manager->OnGameplayStop.Connect([this] { OnGameplayStop(); });
    }
}

void TrafficCar::OnGameplayStart() {
    // A car that has run into something never drives again within the scene.
    if (startWithGameplay && !collisionDetected) {
        isActive = true;
    }
}

void TrafficCar::OnGameplayStop() {
    if (endWithGameplay) {
        isActive = false;
    }
}

void TrafficCar::Update() {
    if (isActive) {
        rigid->AddForce(accelaration, forceMode);
    }
}

void TrafficCar::OnCollisionEnter(const physics::Collision& collision) {
    // A car that is waiting, stopped or already crashed ignores contacts, so a bump before the
    // start doesn't keep it from driving later.
    if (!isActive) {
        return;
    }
    // The object hit: the other body's, or the collider's own when it is static scenery.
    engine::GameObject& other =
        collision.transform != nullptr ? collision.transform->gameObject() : *collision.gameObject;
    // The first match wins, so an object that carries both the trigger marker and a TrafficCar is
    // recorded as a trigger.
    if (auto* marker = other.GetComponent<TrafficCollisionTrigger>()) {
        collisionTrigger = marker;
        collisionDetected = true;
    } else if (auto* traffic = other.GetComponent<TrafficCar>()) {
        collisionCar = traffic;
        collisionDetected = true;
    } else if (auto* player = other.GetComponent<RearWheelDrive>()) {
        playerCar = player;
        collisionDetected = true;
    }
    // Touching anything else, such as a road without one of these components, leaves the car
    // driving.
    if (!collisionDetected) {
        return;
    }
    // Points from the car's origin to the first contact and is not normalized, so the push grows
    // with that distance: a contact 2 m ahead and a multiplier of 100 give a force of 200 towards
    // it. Without contact points the push is zero.
    colisionDirection = collision.contacts.empty()
                            ? engine::Vector3::zero()
                            : collision.contacts.front().point - trans->position();
    isActive = false;
    // Frozen axes are released before the push, since a constrained body would not move or turn
    // along them.
    rigid->SetConstraints(physics::RigidbodyConstraints::None);
    rigid->AddForce(colisionDirection * collisionForceMultieplier, physics::ForceMode::Force);
}

}  // namespace game
