/*
 * Turns the physics callbacks of a body into events that other components can subscribe to, one
 * collider at a time. The enter, stay and exit callbacks all go through Send, which checks the
 * common switch, gathers the distinct colliders and raises the event it was given.
 */
#include "gameplay/obstacles/RigidEventSender.h"

#include <algorithm>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/EngineLocal.h"
#include "platform/physics/Collision.h"

namespace game {
namespace {

// Kept per engine through EngineLocal instead of in a static, so the setting lasts no longer than
// the engine it belongs to. There is no work per frame, hence the empty OnFrame.
struct SendSwitch {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit SendSwitch(engine::Engine&) {}
    void OnFrame() {}
    bool allow = true;
};

constexpr std::size_t kInitialCapacity = 100;

// Keeps the order of first appearance, which puts the other side's collider ahead. The linear
// search suits the few colliders of one contact.
void AddOnce(std::vector<physics::Collider*>& list, physics::Collider* collider) {
    if (collider != nullptr && std::find(list.begin(), list.end(), collider) == list.end()) {
        list.push_back(collider);
    }
}

}  // namespace

void RigidEventSender::Register(engine::ComponentRegistry& registry) {
    registry.Register<RigidEventSender>("RigidEventSender");
}

bool RigidEventSender::AllowSendEvents() {
    return engine::EngineLocal<SendSwitch>::Get().allow;
}

void RigidEventSender::SetAllowSendEvents(bool allow) {
    engine::EngineLocal<SendSwitch>::Get().allow = allow;
}

RigidEventSender::RigidEventSender() {
    collisionColliders.reserve(kInitialCapacity);
}

void RigidEventSender::OnCollisionEnter(const physics::Collision& collision) {
    Send(collision, OnCollisionEnterEvent);
}

void RigidEventSender::OnCollisionStay(const physics::Collision& collision) {
    Send(collision, OnCollisionStayEvent);
}

void RigidEventSender::OnCollisionExit(const physics::Collision& collision) {
    Send(collision, OnCollisionExitEvent);
}

void RigidEventSender::Send(const physics::Collision& collision,
                            const engine::Event<physics::Collider&>& event) {
    if (!AllowSendEvents()) {
        return;
    }
    // Clearing a vector keeps its capacity, so the memory reserved in the constructor is used
    // again.
    collisionColliders.clear();
    for (const physics::ContactPoint& contact : collision.contacts) {
        // Two boxes touching at four points give eight entries here but just two colliders, and so
        // two events.
        AddOnce(collisionColliders, contact.otherCollider);
        AddOnce(collisionColliders, contact.thisCollider);
    }
    // An ended contact has no points left; it still names the two colliders.
    if (collision.contacts.empty()) {
        AddOnce(collisionColliders, collision.collider);
        AddOnce(collisionColliders, collision.thisCollider);
    }
    for (physics::Collider* collider : collisionColliders) {
        event.Raise(*collider);
    }
}

}  // namespace game
