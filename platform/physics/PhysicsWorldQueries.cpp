/*
 * Answers ray, swept-sphere and sphere-overlap queries against the Bullet world and turns the
 * results into RaycastHit values or collider lists. A public query checks its input, calls
 * PrepareWorld, builds a Filter and hands Bullet a collector, whose callbacks resolve each
 * reported object to a ColliderRecord and store a Found. ToHit then converts what was kept, after
 * NearestPerCollider has sorted and thinned it for the "All" variants. CastRay is a separate path
 * for internal callers: it walks the broadphase itself, treats boxes in closed form and returns a
 * bare fraction, normal and record.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldBuilder.h"
#include "platform/physics/WorldState.h"

namespace physics {
namespace {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::FromBt;
using detail::ToBt;
using detail::WorldState;

// "Unlimited" casts stop here: far beyond any level, short enough for float fractions.
constexpr float kFarthest = 100000.0f;

// Filtering happens twice: Object drops whole collision objects before any shape test, and Accepts
// judges the single collider that was hit. Both are needed because one body object can carry
// colliders on different layers.
struct Filter {
    const WorldState* state = nullptr;
    int layerMask = ~0;
    bool hitTriggers = false;
    // A body whose colliders are all ignored; null excludes nothing.
    const BodyRecord* exclude = nullptr;

    // For a body this is a coarse test: one shared layer bit lets it through. With layerBits
    // 0b0101 and a mask of 0b0100 the body passes here, and a hit on its layer 0 collider is
    // refused later by Accepts. Triggers are not looked at for bodies here, since that too depends
    // on the collider hit.
    bool Object(const btCollisionObject* object) const {
        if (object->getUserIndex() == detail::kBodyObject) {
            const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
            return body != exclude && body->detectCollisions &&
                   (body->layerBits & static_cast<std::uint32_t>(layerMask)) != 0;
        }
        if (object->getUserIndex() == detail::kColliderObject) {
            const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
            // The null test matters when exclude is null as well: without it a collider with no
            // body would compare equal to exclude and be dropped.
            return (record->body == nullptr || record->body != exclude) && Accepts(record);
        }
        return false;
    }
    bool Accepts(const ColliderRecord* record) const {
        // The & 31 keeps the shift within the 32 bits of the mask. For layer 8 and mask 256, 256
        // >> 8 is 1, so the collider passes. A null record counts as a refused hit.
        if (record == nullptr || ((layerMask >> (record->layer & 31)) & 1) == 0) {
            return false;
        }
        if (record->trigger && !hitTriggers) {
            return false;
        }
        return record->body == nullptr ||
               (record->body != exclude && record->body->detectCollisions);
    }
};

// One hit before conversion. fraction runs from 0 at the start of the cast to 1 at its end. Ray
// hits leave point at zero, because ToHit computes it from the fraction; overlap hits have
// fraction 0 and a zero normal.
struct Found {
    float fraction = 1;
    btVector3 point;
    btVector3 normal;
    ColliderRecord* collider = nullptr;
};

// Bullet passes the child index of a compound shape in m_triangleIndex. Without shape info the
// result is -1, which Resolve receives as the index.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// Keeps every hit for the "All" queries, else only the closest so far; returns the fraction
// that tells Bullet how far the cast still needs to look.
btScalar KeepHit(std::vector<Found>& hits, const Found& found, bool all, btScalar& closest) {
    // closest stays as it is, so the cast keeps its full length and farther objects are still
    // reported.
    if (all) {
        hits.push_back(found);
        return closest;
    }
    if (hits.empty()) {
        hits.push_back(found);
    } else {
        // Replaced without comparing fractions: this relies on hits being reported only when they
        // are nearer than closest. Bullet's tests do so, and WheelRayCast::process checks it
        // itself.
        hits[0] = found;
    }
    closest = found.fraction;
    return found.fraction;
}

// Receives ray hits both from Bullet's rayTest and from WheelRayCast. In nearest mode hits holds
// at most one entry.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const Filter& filter, bool all) : filter_(filter), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        ColliderRecord* record =
            filter_.state->Resolve(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        if (!filter_.Accepts(record)) {
            // Returning the unchanged fraction makes a refused collider transparent: the ray goes
            // on and can still hit something behind it.
            return m_closestHitFraction;
        }
        // A normal given in the object's space is only rotated, not translated, since it is a
        // direction.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        Found found{result.m_hitFraction, btVector3(0, 0, 0), normal, record};
        // Bullet's hasHit() reads this member, so it is kept in step with the stored hit.
        m_collisionObject = result.m_collisionObject;
        return KeepHit(hits, found, all_, m_closestHitFraction);
    }

    std::vector<Found> hits;

private:
    Filter filter_;
    bool all_;
};

// The counterpart of RayCollector for a moving sphere. It stores the contact point Bullet reports,
// because the point touched does not lie on the path of the sphere's centre.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const Filter& filter, bool all) : filter_(filter), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        ColliderRecord* record = filter_.state->Resolve(result.m_hitCollisionObject,
                                                        ChildIndex(result.m_localShapeInfo));
        // Fraction 0 means the sphere already touches the collider at its start. Such hits are
        // skipped without shortening the sweep, so a sphere that starts in contact with one wall
        // can still report another at 0.4. SphereCastAll gets the skipped ones from its overlap
        // test.
        if (!filter_.Accepts(record) || result.m_hitFraction <= 0) {
            return m_closestHitFraction;
        }
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        Found found{result.m_hitFraction, result.m_hitPointLocal, normal, record};
        return KeepHit(hits, found, all_, m_closestHitFraction);
    }

    std::vector<Found> hits;

private:
    Filter filter_;
    bool all_;
};

// Gathers the colliders a stationary probe touches, one entry per collider however many contact
// points Bullet produces.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const Filter& filter, const btCollisionObject* probe)
        : filter_(filter), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int,
                             int index1) override {
        // Bullet also reports points where the shapes are close but still apart; a positive
        // distance is such a gap and does not count as overlap.
        if (point.getDistance() > 0) {
            return 0;
        }
        // The probe may come as either half of the pair. The other object, its child index and the
        // contact position must all be taken from the same side, or the hit would resolve to the
        // wrong collider.
        const bool probeFirst = wrapper0->getCollisionObject() == probe_;
        const btCollisionObject* other =
            probeFirst ? wrapper1->getCollisionObject() : wrapper0->getCollisionObject();
        ColliderRecord* record = filter_.state->Resolve(other, probeFirst ? index1 : index0);
        if (!filter_.Accepts(record)) {
            return 0;
        }
        const btVector3 where =
            probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
        auto known = std::find_if(hits.begin(), hits.end(),
                                  [record](const Found& f) { return f.collider == record; });
        if (known == hits.end()) {
            // Fraction 0 puts the hit at the start of a cast. The zero normal is a placeholder
            // that SphereCastAll replaces and OverlapSphere never reads.
            hits.push_back(Found{0, where, btVector3(0, 0, 0), record});
        }
        return 0;
    }

    std::vector<Found> hits;

private:
    Filter filter_;
    const btCollisionObject* probe_;
};

// UseGlobal defers to the world's queriesHitTriggers flag, Collide includes triggers, and any
// other value leaves them out.
bool HitTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal
               ? world.queriesHitTriggers
               : triggers == QueryTriggerInteraction::Collide;
}

// from and to must be the endpoints the cast was made with, since distance is the fraction of
// their separation: 0.25 on a 10 unit segment gives 2.5. For a sweep that is how far the centre
// travelled, not the distance from the origin to the contact point.
RaycastHit ToHit(const Found& found, const btVector3& from, const btVector3& to, bool sweep) {
    RaycastHit hit;
    const btVector3 point = sweep ? found.point : from.lerp(to, found.fraction);
    hit.point = FromBt(point);
    // A zero normal, as overlap hits have, is passed through because normalizing it would divide
    // by zero.
    hit.normal = FromBt(found.normal.length2() > 0 ? found.normal.normalized() : found.normal);
    hit.distance = found.fraction * (to - from).length();
    hit.collider = found.collider->collider;
    hit.rigidbody = found.collider->body != nullptr ? found.collider->body->rigidbody : nullptr;
    return hit;
}

// Nearest first; ties by serial so equal distances always come out in the same order.
std::vector<Found> NearestPerCollider(std::vector<Found> hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->serial < b.collider->serial;
    });
    // The list is sorted by now, so the first entry seen for a collider is its nearest. Hits of A
    // at 0.5, B at 0.2 and A at 0.1 come out as A at 0.1, B at 0.2.
    std::vector<Found> unique;
    for (const Found& hit : hits) {
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const Found& u) { return u.collider == hit.collider; })) {
            unique.push_back(hit);
        }
    }
    return unique;
}

// Turns origin, direction and length into the two endpoints. The length of direction has no
// effect; a direction that normalizes to zero gives false, and from and to are then left unset.
bool Segment(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
             btVector3& from, btVector3& to) {
    const engine::Vector3 unit = direction.normalized();
    // Written as a negated >= so that a NaN distance is refused along with negative ones.
    if (unit == engine::Vector3::zero() || !(maxDistance >= 0)) {
        return false;
    }
    from = ToBt(origin);
    // An infinite maxDistance becomes a segment of kFarthest units, which keeps the endpoints
    // finite.
    to = ToBt(origin + unit * std::min(maxDistance, kFarthest));
    return true;
}

// Bullet meets a ray with a box as with any convex shape, by iterating a convex cast toward its
// surface; a box's faces are planes, so the ray meets them in closed form for a fraction of the
// cost. Rays that start inside the box, and every other shape, take Bullet's own path.
bool CastAtBox(const btCollisionObject& object, const btBoxShape& box, const btVector3& from,
               const btVector3& to, btScalar& fraction, btVector3& normal) {
    // The ray is moved into the box's own space, where the faces are axis-aligned. delta is not
    // normalized, so the values computed below are already fractions of the segment.
    const btTransform& pose = object.getWorldTransform();
    const btVector3 start = pose.invXform(from);
    const btVector3 delta = pose.invXform(to) - start;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar exit = BT_LARGE_FLOAT;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a zero delta is avoided here. A ray that runs between the two faces is not
        // limited by this axis, so the other axes decide.
        if (delta[axis] == 0) {
            if (std::fabs(start[axis]) > half[axis]) {
                fraction = 1;
                return true;  // parallel to this pair of faces and outside them: a miss
            }
            continue;
        }
        // The entry face is the one turned toward the ray, the exit face the one opposite. With
        // half 1, start -5 and delta 10, entry is (-1 + 5) / 10 = 0.4 and leave is (1 + 5) / 10 =
        // 0.6. The ray is inside the box from the latest entry to the earliest exit.
        const btScalar entry =
            (-std::copysign(half[axis], delta[axis]) - start[axis]) / delta[axis];
        const btScalar leave = (std::copysign(half[axis], delta[axis]) - start[axis]) / delta[axis];
        if (entry > enter) {
            enter = entry;
            face = axis;
        }
        exit = std::min(exit, leave);
    }
    // Returning false means "not answered" rather than "missed", and the caller then asks Bullet.
    // A box behind the start also ends up here, since its entry is negative, as does a ray of zero
    // length, which leaves face at -1.
    if (face < 0 || enter <= 0) {
        return false;  // starts inside (or on) the box
    }
    // Either the ray leaves one pair of faces before it has entered another, or the box begins
    // beyond the segment's end. Fraction 1 stands for a miss, since process accepts only fractions
    // below a limit that starts at 1.
    if (enter > exit || enter > 1) {
        fraction = 1;
        return true;
    }
    btVector3 local(0, 0, 0);
    // The normal points against the ray along the axis entered last, then is rotated into world
    // space.
    local[face] = delta[face] > 0 ? -1 : 1;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

// Walks the broadphase as Bullet's own ray test does, in the same order and with the same
// filtering, and hands each object the ray touches to the closed-form box test or to Bullet.
class WheelRayCast final : public btBroadphaseRayCallback {
public:
    // Bullet's broadphase reads the inverse direction, signs and length set here to test bounding
    // boxes, so they must be filled in before rayTest runs. The direction is normalized, so from
    // and to have to differ. The collector is held by reference and must outlive this object.
    WheelRayCast(const btVector3& from, const btVector3& to, RayCollector& collector)
        : from_(from), to_(to), collector_(collector) {
        fromFrame_.setIdentity();
        fromFrame_.setOrigin(from);
        toFrame_.setIdentity();
        toFrame_.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // A large finite value stands in for 1 / 0 on axes the ray does not move along.
            m_rayDirectionInverse[axis] =
                direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // No hit can be nearer than one at the very start of the ray.
        if (collector_.m_closestHitFraction == 0) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!collector_.needsCollision(object->getBroadphaseHandle())) {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btScalar fraction = 1;
            btVector3 normal;
            if (CastAtBox(*object, *static_cast<const btBoxShape*>(shape), from_, to_, fraction,
                          normal)) {
                // KeepHit overwrites the stored hit unconditionally, so a box farther than the
                // current one, or a miss with fraction 1, has to be stopped here.
                if (fraction < collector_.m_closestHitFraction) {
                    // The normal is already in world space, hence the true below. There is no
                    // shape info, so Resolve gets child index -1.
                    btCollisionWorld::LocalRayResult hit(object, nullptr, normal, fraction);
                    collector_.addSingleResult(hit, true);
                }
                return true;
            }
        }
        btCollisionWorld::rayTestSingle(fromFrame_, toFrame_, object, shape,
                                        object->getWorldTransform(), collector_);
        return true;
    }

private:
    btVector3 from_;
    btVector3 to_;
    btTransform fromFrame_;
    btTransform toFrame_;
    RayCollector& collector_;
};

}  // namespace

namespace detail {

// Finds the nearest accepted collider between two given points. Unlike the public queries it does
// not call PrepareWorld, so it sees the collision world as it stands. When nothing is hit, result
// is left untouched.
bool CastRay(WorldState& state, const RayQuery& query, RayResult& result) {
    Filter filter{&state, query.layerMask, query.hitTriggers, query.exclude};
    RayCollector collector(filter, false);
    WheelRayCast cast(query.from, query.to, collector);
    state.world().getBroadphase()->rayTest(query.from, query.to, cast);
    if (collector.hits.empty()) {
        return false;
    }
    result.fraction = collector.hits[0].fraction;
    result.normal = collector.hits[0].normal;
    result.collider = collector.hits[0].collider;
    return true;
}

}  // namespace detail

// Nearest hit only. hit may be null when just the yes or no matters, and it is not written on a
// miss.
bool PhysicsWorld::Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) {
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to)) {
        return false;
    }
    // The world is prepared before the ray is cast; the other public queries keep the same order.
    // Refused input returns earlier and skips this work.
    detail::PrepareWorld(*state_);
    Filter filter{state_.get(), layerMask, HitTriggers(*this, triggers), nullptr};
    RayCollector collector(filter, false);
    state_->world().rayTest(from, to, collector);
    if (collector.hits.empty()) {
        return false;
    }
    if (hit != nullptr) {
        *hit = ToHit(collector.hits[0], from, to, false);
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const engine::Vector3& origin,
                                                 const engine::Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to)) {
        return hits;
    }
    detail::PrepareWorld(*state_);
    Filter filter{state_.get(), layerMask, HitTriggers(*this, triggers), nullptr};
    RayCollector collector(filter, true);
    state_->world().rayTest(from, to, collector);
    // A collider such as a triangle mesh can be hit several times by one ray, so the raw hits are
    // reduced to one per collider.
    for (const Found& found : NearestPerCollider(std::move(collector.hits))) {
        hits.push_back(ToHit(found, from, to, false));
    }
    return hits;
}

// Reports the first collider the sphere runs into. Colliders it already touches at the origin are
// not reported, because SweepCollector skips them.
bool PhysicsWorld::SphereCast(const engine::Vector3& origin, float radius,
                              const engine::Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, RaycastHit* hit) {
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to) || radius <= 0) {
        return false;
    }
    detail::PrepareWorld(*state_);
    Filter filter{state_.get(), layerMask, HitTriggers(*this, triggers), nullptr};
    SweepCollector collector(filter, false);
    btSphereShape sphere(radius);
    state_->world().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), collector);
    if (collector.hits.empty()) {
        return false;
    }
    if (hit != nullptr) {
        *hit = ToHit(collector.hits[0], from, to, true);
    }
    return true;
}

// Combines two tests: an overlap at the start position for colliders already touched, and a sweep
// for those met on the way.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const engine::Vector3& origin, float radius,
                                                    const engine::Vector3& direction,
                                                    float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    if (!Segment(origin, direction, maxDistance, from, to) || radius <= 0) {
        return hits;
    }
    detail::PrepareWorld(*state_);
    Filter filter{state_.get(), layerMask, HitTriggers(*this, triggers), nullptr};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    // The probe keeps a pointer to the sphere, so the sphere has to live as long as the tests that
    // use the probe.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
    OverlapCollector overlaps(filter, &probe);
    state_->world().contactTest(&probe, overlaps);
    SweepCollector sweep(filter, true);
    state_->world().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), sweep);
    std::vector<Found> found = overlaps.hits;
    for (const Found& hit : sweep.hits) {
        // A collider found by the overlap test keeps that entry, with distance 0, even if the
        // sweep reports it again.
        if (std::none_of(found.begin(), found.end(),
                         [&](const Found& f) { return f.collider == hit.collider; })) {
            found.push_back(hit);
        }
    }
    for (const Found& f : NearestPerCollider(std::move(found))) {
        RaycastHit hit = ToHit(f, from, to, true);
        // Colliders touched at the start have no surface normal of their own, so they get the
        // direction opposite to the cast.
        if (f.fraction == 0) {
            hit.normal = FromBt(-(to - from).normalized());
        }
        hits.push_back(hit);
    }
    return hits;
}

// The collector already holds one entry per collider, so no further thinning is needed. A radius
// of zero or less gives an empty list.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const engine::Vector3& center, float radius,
                                                   int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    if (radius <= 0) {
        return colliders;
    }
    detail::PrepareWorld(*state_);
    Filter filter{state_.get(), layerMask, HitTriggers(*this, triggers), nullptr};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector overlaps(filter, &probe);
    state_->world().contactTest(&probe, overlaps);
    // Sorting by serial makes the order of the result independent of the order in which Bullet
    // found the contacts.
    std::sort(overlaps.hits.begin(), overlaps.hits.end(), [](const Found& a, const Found& b) {
        return a.collider->serial < b.collider->serial;
    });
    for (const Found& found : overlaps.hits) {
        colliders.push_back(found.collider->collider);
    }
    return colliders;
}

}  // namespace physics
