/*
 * Turns Bullet's current contact points into enter, stay and exit callbacks. FindPairs folds the
 * points into one entry per collider pair, ReportContacts compares these with state.pairs, the
 * pairs known from the previous report, and Dispatch tells both sides. Callbacks run last, from
 * copied events, after state.pairs is up to date, so what they change cannot disturb the
 * comparison.
 */
#include "platform/physics/ContactReporter.h"

#include <exception>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace physics::detail {
namespace {

// Solid pairs count as touching within the contact offset; triggers only when overlapping.
constexpr float kTouchDistance = 0.01f;

enum class Phase { Enter, Stay, Exit };

// Holds its own copy of the pair, independent of later changes to state.pairs.
struct Event {
    Phase phase;
    bool trigger;
    PairState state;
};

// Velocity of a point on a turning body before the step: linear velocity plus spin cross offset.
// Moving at (10, 0, 0) and spinning at (0, 2, 0), a point at offset (0, 0, 1) gives (12, 0, 0).
// Without a rigid body it is zero.
btVector3 PointVelocity(const BodyRecord* body, const btVector3& point) {
    if (body == nullptr || !body->rigid) {
        return {0, 0, 0};
    }
    const btVector3 center = body->rigid->getWorldTransform().getOrigin();
    return body->preStepVelocity + body->preStepAngular.cross(point - center);
}

// Entries are stored as seen from the collider with the lower serial, so a pair has one key
// whichever order Bullet reports it in. Several manifolds may add to one entry.
std::map<PairKey, PairState> FindPairs(WorldState& state) {
    std::map<PairKey, PairState> found;
    std::map<PairKey, btVector3> sums;
    const int manifolds = state.dispatcher().getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = state.dispatcher().getManifoldByIndexInternal(i);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        if (!object0->isActive() && !object1->isActive()) {
            continue;  // carried over from the last step by ReportContacts
        }
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Resolved for each point, not each manifold: bodies may be compounds, so one manifold
            // can hold points of different collider pairs.
            ColliderRecord* a = state.Resolve(object0, point.m_index0);
            ColliderRecord* b = state.Resolve(object1, point.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const bool trigger = a->trigger || b->trigger;
            // A gap of 0.005 still counts as touching for a solid pair but not for a trigger.
            if (point.getDistance() > (trigger ? 0.0f : kTouchDistance)) {
                continue;
            }
            if (!state.LayersCollide(a->layer, b->layer) || state.Ignored(*a, *b)) {
                continue;
            }
            // With serials 9 and 4, the collider with 4 becomes first, and the normal below is
            // flipped to point into it.
            const bool swapped = a->serial > b->serial;
            ColliderRecord* first = swapped ? b : a;
            ColliderRecord* second = swapped ? a : b;
            // The trigger flag is part of the key, so a pair that changes from solid to trigger
            // ends as one entry and begins as another.
            const PairKey key{first->serial, second->serial, trigger};
            auto [entry, added] = found.try_emplace(key);
            PairState& pair = entry->second;
            if (added) {
                pair.first = first->collider;
                pair.second = second->collider;
                sums[key] = btVector3(0, 0, 0);
            }
            // Trigger pairs carry no points, impulse or velocity; the loop below skips them by
            // their empty list.
            if (trigger) {
                continue;
            }
            // Bullet's normal points from object 1 to object 0.
            const btVector3 normal = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            const btVector3 where =
                (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            ContactPoint contact;
            contact.point = FromBt(where);
            contact.normal = FromBt(normal);
            contact.thisCollider = first->collider;
            contact.otherCollider = second->collider;
            contact.separation = point.getDistance();
            pair.points.push_back(contact);
            pair.impulse += FromBt(normal * point.getAppliedImpulse());
            sums[key] += where;
        }
    }
    for (auto& [key, pair] : found) {
        if (pair.points.empty()) {
            continue;
        }
        // The velocity is taken once per pair, at the mean of its contact points.
        const btVector3 center = sums[key] / static_cast<float>(pair.points.size());
        const BodyRecord* first =
            pair.first->record() != nullptr ? pair.first->record()->body : nullptr;
        const BodyRecord* second =
            pair.second->record() != nullptr ? pair.second->record()->body : nullptr;
        pair.relativeVelocity =
            FromBt(PointVelocity(second, center) - PointVelocity(first, center));
    }
    return found;
}

// Behaviours that hear about a collider's contacts: those on its object and, when the body sits
// on another object, those on the body's object. Disabled behaviours hear them too, so they
// can switch themselves on in response; inactive objects hear nothing.
std::vector<engine::Handle<engine::Behaviour>> Receivers(Collider& collider) {
    // Handles are collected before any call, so a behaviour destroyed by an earlier callback reads
    // as null instead of leaving a dangling pointer.
    std::vector<engine::Handle<engine::Behaviour>> receivers;
    auto collect = [&](const engine::GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get())) {
                receivers.emplace_back(behaviour);
            }
        }
    };
    collect(collider.gameObject());
    // A body on the collider's own object is skipped, or its behaviours would be called twice.
    if (Rigidbody* body = collider.attachedRigidbody();
        body != nullptr && &body->gameObject() != &collider.gameObject()) {
        collect(body->gameObject());
    }
    return receivers;
}

template <class F>
void Deliver(Collider& self, F&& call) {
    for (auto& handle : Receivers(self)) {
        engine::Behaviour* behaviour = handle.get();
        // Checked again before each call, since the previous callback may have destroyed the
        // behaviour or deactivated its object.
        if (behaviour == nullptr || !behaviour->gameObject().activeInHierarchy()) {
            continue;
        }
        try {
            call(*behaviour);
        } catch (const std::exception& e) {
            engine::Console::LogError(std::string("contact callback failed: ") + e.what(),
                                      behaviour);
        }
    }
}

// The pair is stored from first's side. For second, mirrored reverses velocity, impulse and
// normals and swaps the colliders of each point: if first reads (0, 0, -10), second reads (0, 0,
// 10).
Collision MakeCollision(Collider& self, Collider& other, const PairState& pair, bool mirrored) {
    Collision collision;
    collision.thisCollider = &self;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = &other.gameObject();
    // The transform is the body's when there is one, while gameObject stays the collider's own
    // object.
    collision.transform =
        collision.rigidbody != nullptr ? &collision.rigidbody->transform() : &other.transform();
    collision.relativeVelocity = mirrored ? -pair.relativeVelocity : pair.relativeVelocity;
    collision.impulse = mirrored ? -pair.impulse : pair.impulse;
    collision.contacts = pair.points;
    if (mirrored) {
        for (ContactPoint& point : collision.contacts) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
    }
    return collision;
}

void Dispatch(const Event& event) {
    Collider* first = event.state.first.get();
    Collider* second = event.state.second.get();
    // When either collider is gone, neither side is called.
    if (first == nullptr || second == nullptr) {
        return;
    }
    if (event.trigger) {
        auto call = [&](Collider& self, Collider& other) {
            Deliver(self, [&](engine::Behaviour& behaviour) {
                switch (event.phase) {
                    case Phase::Enter:
                        behaviour.OnTriggerEnter(other);
                        break;
                    case Phase::Stay:
                        behaviour.OnTriggerStay(other);
                        break;
                    case Phase::Exit:
                        behaviour.OnTriggerExit(other);
                        break;
                }
            });
        };
        call(*first, *second);
        call(*second, *first);
        return;
    }
    auto call = [&](Collider& self, Collider& other, bool mirrored) {
        const Collision collision = MakeCollision(self, other, event.state, mirrored);
        Deliver(self, [&](engine::Behaviour& behaviour) {
            switch (event.phase) {
                case Phase::Enter:
                    behaviour.OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    behaviour.OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    behaviour.OnCollisionExit(collision);
                    break;
            }
        });
    };
    call(*first, *second, false);
    call(*second, *first, true);
}

// A missing collider, or one out of the world, counts as awake, so its pairs end instead of being
// kept. A collider without a body counts as asleep when its object is null or inactive.
bool Asleep(const Collider* collider) {
    const ColliderRecord* record = collider != nullptr ? collider->record() : nullptr;
    if (record == nullptr) {
        return false;
    }
    if (record->body != nullptr) {
        return record->body->rigid && !record->body->rigid->isActive();
    }
    return record->object == nullptr || !record->object->isActive();
}

}  // namespace

// Walks two maps sorted by the same key side by side. With 1-2 and 3-4 known and 1-2 and 2-5 found
// now, it yields Stay for 1-2, Enter for 2-5 and Exit for 3-4, unless both 3 and 4 sleep.
void ReportContacts(WorldState& state) {
    std::map<PairKey, PairState> now = FindPairs(state);
    std::vector<Event> events;
    auto found = now.begin();
    for (auto previous = state.pairs.begin(); previous != state.pairs.end();) {
        const PairKey& key = previous->first;
        // Found keys that sort before the current known one cannot turn up later in state.pairs,
        // so they are new.
        while (found != now.end() && found->first < key) {
            events.push_back({Phase::Enter, found->first.trigger, found->second});
            ++found;
        }
        if (found != now.end() && found->first == key) {
            // The event copies the state before the next line moves it into state.pairs.
            events.push_back({Phase::Stay, key.trigger, found->second});
            previous->second = std::move(found->second);
            ++found;
            ++previous;
        } else if (Asleep(previous->second.first.get()) && Asleep(previous->second.second.get())) {
            // Both sides sleep (or are static): the pair keeps touching unseen, with no
            // OnCollisionStay, until one of them wakes.
            ++previous;
        } else {
            // An ended pair keeps its two colliders, but no contact data.
            PairState ended = std::move(previous->second);
            ended.points.clear();
            ended.relativeVelocity = {};
            ended.impulse = {};
            events.push_back({Phase::Exit, key.trigger, std::move(ended)});
            previous = state.pairs.erase(previous);
        }
    }
    for (; found != now.end(); ++found) {
        events.push_back({Phase::Enter, found->first.trigger, found->second});
    }
    // New pairs are added after the walk, so it does not meet them, and before the callbacks,
    // because the key is read from the colliders' records, which a callback could remove.
    for (const Event& event : events) {
        if (event.phase == Phase::Enter) {
            const PairKey key{event.state.first->record()->serial,
                              event.state.second->record()->serial, event.trigger};
            state.pairs.emplace(key, event.state);
        }
    }
    for (const Event& event : events) {
        Dispatch(event);
    }
}

}  // namespace physics::detail
