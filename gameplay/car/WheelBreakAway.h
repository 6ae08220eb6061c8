#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"

namespace engine {
class GameObject;
}
namespace physics {
class WheelCollider;
}

namespace game {

// Breaks the wheels of one axle away as the axle's zone is dented. Past the axle's threshold
// one wheel still on goes at random; past one and a half times it, every wheel goes. A wheel
// that goes stops carrying the car, and its visible wheel (child 1 of the wheel collider's
// object) falls off as a loose body: once, whatever the hits that follow.
class WheelBreakAway {
public:
    // Draws of a random wheel before it gives up on finding one still on.
    static constexpr int kMaxDraws = 10001;

    WheelBreakAway(const std::vector<engine::Handle<physics::WheelCollider>>& wheels,
                   engine::PersistentEvent& firstWheelEvent,
                   engine::PersistentEvent& secondWheelEvent,
                   engine::Event<const std::string&>& wheelDetachEvent);

    // The axle's zone now has `damage`; `threshold` is the axle's detach factor.
    void Apply(float damage, float threshold);

    bool released(int index) const { return wheels_.at(static_cast<std::size_t>(index)).released; }

private:
    struct Wheel {
        engine::Handle<physics::WheelCollider> collider;
        engine::Handle<engine::GameObject> visible;
        bool released = false;
    };

    void BreakAway(int index);
    void Release(int index);

    std::vector<Wheel> wheels_;
    engine::PersistentEvent& firstWheelEvent_;
    engine::PersistentEvent& secondWheelEvent_;
    engine::Event<const std::string&>& wheelDetachEvent_;
};

}  // namespace game
