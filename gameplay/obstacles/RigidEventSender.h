#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
class ComponentRegistry;
}
namespace physics {
class Collider;
struct Collision;
}  // namespace physics

namespace game {

// Relays its body's contacts per collider: on each contact enter, stay and exit of the body it
// raises the matching event once for every collider that takes part, the other side's first.
// The switch keeps every sender quiet while the player's car is still on the ramp; it belongs
// to the running engine and starts on.
class RigidEventSender final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    static bool AllowSendEvents();
    static void SetAllowSendEvents(bool allow);

    engine::Event<physics::Collider&> OnCollisionEnterEvent;
    engine::Event<physics::Collider&> OnCollisionStayEvent;
    engine::Event<physics::Collider&> OnCollisionExitEvent;

    RigidEventSender();

    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionStay(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

private:
    void Send(const physics::Collision& collision, const engine::Event<physics::Collider&>& event);

    // Reused for every contact, so relaying allocates nothing once it has grown.
    std::vector<physics::Collider*> collisionColliders;
};

}  // namespace game
