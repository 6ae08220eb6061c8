#pragma once

namespace game {

// Relays a moving body's contacts to the obstacles it meets; the switch keeps the car from
// breaking things on the ramp before it has flown.
class RigidEventSender {
public:
    static inline bool AllowSendEvents = true;
};

}  // namespace game
