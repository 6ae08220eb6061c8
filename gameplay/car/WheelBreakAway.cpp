/*
 * Turns the damage of an axle's zone into lost wheels. The constructor pairs each wheel collider
 * with the visible wheel under it, and Apply chooses which wheels go. BreakAway switches the
 * collider off and hands a wheel not yet released to Release, which frees the visible part and
 * tells the listeners. The events are held by reference, so their owner must outlive this object.
 */
#include "gameplay/car/WheelBreakAway.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace game {

WheelBreakAway::WheelBreakAway(const std::vector<engine::Handle<physics::WheelCollider>>& wheels,
                               engine::PersistentEvent& firstWheelEvent,
                               engine::PersistentEvent& secondWheelEvent,
                               engine::Event<const std::string&>& wheelDetachEvent)
    : firstWheelEvent_(firstWheelEvent),
      secondWheelEvent_(secondWheelEvent),
      wheelDetachEvent_(wheelDetachEvent) {
    for (const auto& collider : wheels) {
        Wheel wheel;
        wheel.collider = collider;
        // Child 1 exists only when there are at least two children. Otherwise visible stays empty,
        // and the wheel can lose its collider but is never released and raises no event.
        if (collider && collider->transform().childCount() > 1) {
            wheel.visible = &collider->transform().GetChild(1)->gameObject();
        }
        // Added even when the collider is empty, so indices match the list passed in.
        wheels_.push_back(wheel);
    }
}

void WheelBreakAway::Apply(float damage, float threshold) {
    // With a threshold of 10, damage of 16 takes every wheel, 12 takes one and 10 takes none;
    // exactly 15 still takes only one.
    if (damage > 1.5f * threshold) {
        for (std::size_t i = 0; i < wheels_.size(); ++i) {
            BreakAway(static_cast<int>(i));
        }
        return;
    }
    if (damage <= threshold) {
        return;
    }
    const bool anyOn = std::any_of(wheels_.begin(), wheels_.end(), [](const Wheel& wheel) {
        return wheel.collider && wheel.collider->enabled();
    });
    // The draw below needs a wheel that is still on. This also stops an empty list, which has
    // nothing to draw from.
    if (!anyOn) {
        return;
    }
    const int count = static_cast<int>(wheels_.size());
    int drawn = engine::Random::Range(0, count);
    int draws = 1;
    while (!(wheels_[static_cast<std::size_t>(drawn)].collider &&
             wheels_[static_cast<std::size_t>(drawn)].collider->enabled())) {
        if (draws >= kMaxDraws) {
            engine::Console::LogError("WheelBreakAway: no wheel still on after " +
                                      std::to_string(kMaxDraws) + " draws; taking wheel " +
                                      std::to_string(drawn));
            break;
        }
        drawn = engine::Random::Range(0, count);
        ++draws;
    }
    BreakAway(drawn);
}

void WheelBreakAway::BreakAway(int index) {
    Wheel& wheel = wheels_[static_cast<std::size_t>(index)];
    if (physics::WheelCollider* collider = wheel.collider.get()) {
        collider->SetEnabled(false);
    }
    if (!wheel.released && wheel.visible) {
        Release(index);
    }
}

void WheelBreakAway::Release(int index) {
    Wheel& wheel = wheels_[static_cast<std::size_t>(index)];
    // Set before the events run, so a listener that leads to another hit can't release this wheel
    // twice.
    wheel.released = true;
    engine::GameObject& visible = *wheel.visible;
    if (auto* mesh = visible.GetComponent<physics::MeshCollider>()) {
        mesh->SetEnabled(true);
    }
    if (auto* body = visible.GetComponent<physics::Rigidbody>()) {
        // A body that rides along switched off costs nothing until it is needed.
        body->SetEnabled(true);
        body->SetKinematic(false);
    }
    visible.transform().SetParent(nullptr);
    visible.SetLayer(engine::LayerMask::NameToLayer("Default"));
    if (index == 0) {
        firstWheelEvent_.Invoke();
    } else if (index == 1) {
        secondWheelEvent_.Invoke();
    }
    if (physics::WheelCollider* collider = wheel.collider.get()) {
        wheelDetachEvent_.Raise(collider->gameObject().name());
    }
}

}  // namespace game
