/*
 * Simulates the wheels of each body in the world for one fixed step. Step first shares the body's
 * mass among its wheels, because the suspension load depends on that share, then runs StepWheel on
 * each. StepWheel casts a ray to the ground, derives the load, integrates the spin against the
 * tyre's grip and applies the resulting force to the car and to a dynamic body under it. Bullet
 * only accumulates these forces, so they take effect in the simulation step that follows. Spin,
 * travel and contact stay on the WheelCollider for the next step and for its getters.
 */
#include "platform/physics/WheelStepper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace physics::detail {
namespace {

// The spin is integrated in a few implicit sub-steps: a wheel weighs far less than the car, so
// an explicit step of 0.02 s would make its spin ring around the road speed.
constexpr int kSpinSubsteps = 4;

// Zero gives 0, where copysign would give 1. That matters for a curve with extremumSlip 0, whose
// value at zero slip is not zero.
float SignOf(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

// Takes at most the remaining spin, so the brake stops the wheel but never reverses it. With
// torque 100, h 0.005 and inertia 2.5 the drop is 0.2: a spin of 2 becomes 1.8, and 0.1 becomes 0.
void ApplyBrake(float& spin, float brakeTorque, float h, float inertia) {
    const float drop = h * std::max(brakeTorque, 0.0f) / inertia;
    spin = std::fabs(spin) <= drop ? 0.0f : spin - std::copysign(drop, spin);
}

// Solves the k×k system M y = e0 (k <= 3); false when it is singular.
bool SolveFirstColumn(std::array<std::array<double, 3>, 3> m, int k, std::array<double, 3>& y) {
    // Gauss-Jordan elimination on a copy of the matrix, so the caller's m stays as it was. On
    // failure y is not written.
    std::array<double, 3> b{1, 0, 0};
    for (int col = 0; col < k; ++col) {
        int pivot = col;
        for (int row = col + 1; row < k; ++row) {
            // The largest remaining entry becomes the pivot, which avoids dividing by a tiny
            // number.
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
                pivot = row;
            }
        }
        if (std::fabs(m[pivot][col]) < 1e-9) {
            return false;
        }
        std::swap(m[col], m[pivot]);
        std::swap(b[col], b[pivot]);
        // Clears the column above the pivot as well as below, which leaves a diagonal matrix and
        // one division per unknown.
        for (int row = 0; row < k; ++row) {
            if (row == col) {
                continue;
            }
            const double f = m[row][col] / m[col][col];
            for (int c = col; c < k; ++c) {
                m[row][c] -= f * m[col][c];
            }
            b[row] -= f * b[col];
        }
    }
    for (int i = 0; i < k; ++i) {
        y[i] = b[i] / m[i][i];
    }
    return true;
}

}  // namespace

void WheelStepper::StepWheel(WorldState& state, BodyRecord& body, WheelCollider& wheel,
                             std::uint32_t layer, float dt) {
    btRigidBody& rigid = *body.rigid;
    const btTransform& frame = rigid.getWorldTransform();
    // The body's up axis, not the wheel object's; GetWorldPose uses the same axis, so the drawn
    // wheel matches the ray.
    const btVector3 up = frame.getBasis().getColumn(1);
    const btVector3 down = -up;
    const btVector3 mount = ToBt(wheel.transform().TransformPoint(wheel.center));
    const float radius = std::max(wheel.radius, 1e-3f);
    const float suspension = std::max(wheel.suspensionDistance, 0.0f);
    // Moment of a solid disc, m * r² / 2: 20 kg at 0.5 m gives 2.5. The floors here and on the
    // radius keep later divisions finite.
    const float inertia = std::max(0.5f * wheel.mass * radius * radius, 1e-4f);
    float spin = wheel.spin_;

    // Comes before pushes is read, so a parked car already gets its drive force in the step that
    // wakes it.
    if (wheel.motorTorque != 0 && rigid.getActivationState() == ISLAND_SLEEPING) {
        rigid.activate(true);
    }
    const bool pushes = !body.kinematic && rigid.isActive();

    RayQuery query;
    // The ray starts a radius above the mount, so a wheel pressed in past its travel (a hard
    // landing) still finds the ground and pushes back harder instead of sinking through.
    query.from = mount + up * radius;
    query.to = mount + down * (suspension + radius);
    // The mask keeps the row index within 0 to 31. Excluding the body below stops the ray from
    // hitting the car's own colliders.
    query.layerMask =
        static_cast<int>(state.layerMatrix[layer & 31]) & Physics::kDefaultRaycastLayers;
    query.exclude = &body;
    RayResult result;
    wheel.grounded_ = CastRay(state, query, result);
    if (!wheel.grounded_) {
        // In the air only motor, bearing drag and brake act on the spin, and the suspension hangs
        // fully out.
        spin += dt * (wheel.motorTorque - wheel.wheelDampingRate * spin) / inertia;
        ApplyBrake(spin, wheel.brakeTorque, dt, inertia);
        wheel.travel_ = suspension;
    } else {
        // The fraction covers the whole ray, which starts a radius above the mount. With
        // suspension 0.3 and radius 0.5, a fraction of 0.9 is 1.17 m along the ray, so the ground
        // is 0.67 m below the mount, travel is 0.17 and compression 0.13.
        const float distance = result.fraction * (suspension + 2 * radius) - radius;
        const float travel = distance - radius;
        const float compression = suspension - travel;
        const btVector3 contact = mount + down * distance;
        const btVector3 normal = result.normal.normalized();
        const BodyRecord* ground = result.collider->body;
        btVector3 velocity = rigid.getVelocityInLocalPoint(contact - frame.getOrigin());
        // Taken relative to the ground's own motion, so a wheel standing on a moving platform does
        // not slip. Kinematic ground counts here too.
        if (ground != nullptr && ground->rigid) {
            velocity -= ground->rigid->getVelocityInLocalPoint(
                contact - ground->rigid->getWorldTransform().getOrigin());
        }
        const JointSpring& spring = wheel.suspensionSpring;
        // At the target compression the spring term is zero and the load is just the wheel's share
        // of the weight. With the default spring and the numbers above, 35000 * (0.13 - 0.15)
        // takes 700 N off it. Motion towards the ground raises the load, and the floor at zero
        // keeps the spring from pulling the car down.
        const float load =
            std::max(0.0f, wheel.sprungMass_ * state.gravity.length() +
                               spring.spring * (compression - spring.targetPosition * suspension) +
                               spring.damper * velocity.dot(down));

        const btVector3 heading =
            quatRotate(btQuaternion(up, wheel.steerAngle * engine::Mathf::Deg2Rad),
                       ToBt(wheel.transform().rotation() * engine::Vector3::forward()));
        // Lays the steered heading into the ground plane. If the heading is almost parallel to the
        // normal nothing usable remains, so it is kept as it is.
        btVector3 forward = heading - normal * normal.dot(heading);
        forward = forward.length2() > 1e-8f ? forward.normalized() : heading;
        const btVector3 sideways = normal.cross(forward);
        const float along = velocity.dot(forward);
        const float across = velocity.dot(sideways);
        // The floor of 1 m/s keeps slip finite near standstill. At 20 m/s with a tyre surface
        // speed of 21, slip is -0.05 and the force points forward.
        const float scale = std::max(std::fabs(along), 1.0f);

        const WheelFrictionCurve& grip = wheel.forwardFriction;
        auto forwardForce = [&](float slip) { return -SignOf(slip) * grip.Evaluate(slip) * load; };
        const float h = dt / kSpinSubsteps;
        float pushSum = 0;
        for (int i = 0; i < kSpinSubsteps; ++i) {
            const float slip = (along - spin * radius) / scale;
            // How fast the friction force changes with spin. On the falling part of the curve the
            // slope is negative and would shrink the divisor below, so it is cut off at zero.
            const float stiffness = std::max(grip.Slope(slip) * load * radius / scale, 0.0f);
            const float torque =
                wheel.motorTorque - radius * forwardForce(slip) - wheel.wheelDampingRate * spin;
            // The extra terms in the divisor make the step implicit. With slope 5, load 3000,
            // radius 0.5 and scale 10, stiffness is 750 and the divisor grows from 2.5 to about
            // 4.38, which damps the overshoot.
            spin += h * torque / (inertia + h * (radius * stiffness + wheel.wheelDampingRate));
            ApplyBrake(spin, wheel.brakeTorque, h, inertia);
            // Evaluated again with the braked spin; the average over the sub-steps becomes the
            // push on the car.
            pushSum += forwardForce((along - spin * radius) / scale);
        }
        float push = pushSum / kSpinSubsteps;
        // A wheel with no sprung mass of its own falls back to an even share of the body's mass.
        const float share = wheel.sprungMass_ > 0
                                ? wheel.sprungMass_
                                : body.rigidbody->mass() / static_cast<float>(body.wheels.size());
        // Friction stops the sliding within a step at most; it never throws the car back.
        if (push * along < 0) {
            // The force that halts this share in one step: 300 kg at 0.1 m/s with dt 0.02 gives
            // 1500 N. A push along the motion, as when driving, is not capped.
            push = SignOf(push) * std::min(std::fabs(push), share * std::fabs(along) / dt);
        }
        const float sideSlip = across / scale;
        float side = -SignOf(sideSlip) * wheel.sidewaysFriction.Evaluate(sideSlip) * load;
        side = SignOf(side) * std::min(std::fabs(side), share * std::fabs(across) / dt);
        const float limit =
            std::max({grip.extremumValue, grip.asymptoteValue}) * grip.stiffness * load +
            std::max(wheel.sidewaysFriction.extremumValue, wheel.sidewaysFriction.asymptoteValue) *
                wheel.sidewaysFriction.stiffness * load;
        const float total = std::sqrt(push * push + side * side);
        if (total > limit && total > 0) {
            push *= limit / total;
            side *= limit / total;
        }

        if (pushes) {
            const btVector3 force = up * load + forward * push + sideways * side;
            // Raising the point of attack towards the centre of mass shortens the lever arm, so
            // the car rolls and pitches less.
            const btVector3 at = contact + up * wheel.forceAppPointDistance;
            rigid.applyForce(force, at - frame.getOrigin());
            if (ground != nullptr && ground->rigid && !ground->kinematic) {
                // A sleeping body would not respond to the reaction force, so it is woken first.
                ground->rigid->activate(true);
                ground->rigid->applyForce(-force,
                                          contact - ground->rigid->getWorldTransform().getOrigin());
            }
        }

        WheelHit& hit = wheel.hit_;
        hit.point = FromBt(contact);
        hit.normal = FromBt(normal);
        hit.force = load;
        hit.forwardDir = FromBt(forward);
        hit.sidewaysDir = FromBt(sideways);
        hit.forwardSlip = (along - spin * radius) / scale;
        hit.sidewaysSlip = sideSlip;
        hit.collider = result.collider->collider;
        // Clamped only for display and the next pose; the load above used the unclamped
        // compression.
        wheel.travel_ = std::clamp(travel, 0.0f, suspension);
    }
    wheel.spin_ = spin;
    // Wrapping keeps the angle small enough for float precision: 350 plus 23 degrees becomes 13.
    wheel.spinAngle_ = std::fmod(wheel.spinAngle_ + spin * dt * engine::Mathf::Rad2Deg, 360.0f);
}

void WheelStepper::UpdateSprungMasses(BodyRecord& body) {
    const std::size_t count = body.wheels.size();
    // The shares are kept until the mass differs from the one they were worked out for.
    if (count == 0 || !body.rigid || body.sprungMassFor == body.rigidbody->mass()) {
        return;
    }
    body.sprungMassFor = body.rigidbody->mass();
    // Positions are taken in the body frame, whose origin is the centre of mass, so x and z are
    // lever arms about it.
    const btTransform toFrame = body.rigid->getWorldTransform().inverse();
    std::vector<btVector3> at(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& wheel = static_cast<const WheelCollider&>(*body.wheels[i]->collider);
        at[i] = toFrame * ToBt(wheel.transform().TransformPoint(wheel.center));
    }
    // Least-norm weights w with Σw = 1 and Σw·x = Σw·z = 0 (the load balances about the
    // centre of mass); fewer conditions when the wheels sit on one line.
    const std::array<std::array<int, 3>, 4> tries{{{0, 1, 3}, {0, 3, -1}, {0, 1, -1}, {0, -1, -1}}};
    std::vector<double> weights(count, 1.0 / static_cast<double>(count));
    // In each row 0 stands for the sum condition, 1 for balance in x, 3 for balance in z and -1
    // for unused. Wheels all at x = 0 make the first set singular, so the second, without x, is
    // used.
    for (const auto& rows : tries) {
        const int k = rows[2] >= 0 ? 3 : (rows[1] >= 0 ? 2 : 1);
        auto value = [&](int row, std::size_t i) -> double {
            const int axis = rows[row];
            return axis == 0 ? 1.0 : (axis == 1 ? at[i].x() : at[i].z());
        };
        // With the conditions as rows of A, m is A times its transpose and the weights are the
        // transpose times y. Two wheels at z = 1 and z = -2 give m = (2, -1; -1, 5), y = (5/9,
        // 1/9) and weights 2/3 and 1/3.
        std::array<std::array<double, 3>, 3> m{};
        for (int r = 0; r < k; ++r) {
            for (int c = 0; c < k; ++c) {
                for (std::size_t i = 0; i < count; ++i) {
                    m[r][c] += value(r, i) * value(c, i);
                }
            }
        }
        std::array<double, 3> y{};
        if (!SolveFirstColumn(m, k, y)) {
            continue;
        }
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            double w = 0;
            for (int r = 0; r < k; ++r) {
                w += value(r, i) * y[r];
            }
            // A centre of mass outside the wheels can give a negative weight. It is set to zero,
            // and the rest are rescaled to sum to 1 so that the whole mass is still carried.
            weights[i] = std::max(w, 0.0);
            sum += weights[i];
        }
        for (double& w : weights) {
            w = sum > 0 ? w / sum : 1.0 / static_cast<double>(count);
        }
        break;
    }
    const float mass = body.rigidbody->mass();
    for (std::size_t i = 0; i < count; ++i) {
        static_cast<WheelCollider&>(*body.wheels[i]->collider).sprungMass_ =
            static_cast<float>(mass * weights[i]);
    }
}

void WheelStepper::Step(WorldState& state, float dt) {
    for (auto& body : state.bodies) {
        if (body->wheels.empty() || !body->inWorld) {
            continue;
        }
        UpdateSprungMasses(*body);
        // Forces do not change velocities until the simulation step, so each wheel of the body
        // works from the same motion.
        for (ColliderRecord* record : body->wheels) {
            StepWheel(state, *body, static_cast<WheelCollider&>(*record->collider),
                      static_cast<std::uint32_t>(record->layer), dt);
        }
    }
}

}  // namespace physics::detail
