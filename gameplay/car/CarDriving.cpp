/*
 * Turns the one control into a motor torque and a brake state, then applies both to the wheels.
 * StepControl leaves its result in rig_.motorTorque and car_.brakin, and StepWheels reads them, so
 * it has to run second for an input to act in the same frame. The brake is switched only on a
 * change of state, which avoids recolouring its material every frame.
 */
#include "gameplay/car/CarDriving.h"

#include "gameplay/car/CarBoosts.h"
#include "gameplay/car/CarLooks.h"
#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/WheelCollider.h"

namespace game {

void CarDriving::BrakeOn() {
    car_.brakin = true;
    looks_.SetBrakeMatColor(car_.stopMatColorOn);
}

void CarDriving::BrakeOff() {
    car_.brakin = false;
    looks_.SetBrakeMatColor(car_.stopMatColorOff);
}

// The forward speed is signed, and at exactly 0 each branch lets the brake go.
void CarDriving::StepControl(bool held, bool pressed, bool released, float dt) {
    const float forward = car_.currentRigidbodyForwardSpeedMagnitudeMS;
    if (car_.forceBraking) {
        car_.exhoustParticlesFactor = 0;
        if (forward > 0 && !car_.brakin) {
            BrakeOn();
        } else if (forward <= 0 && car_.brakin) {
            BrakeOff();
        }
        // Under forceBraking a boost can start in the air, or on the ground for an airplane or a
        // car without visible wheels. For other cars the first wheel to touch down ends a running
        // flying boost.
        if (car_.allWheelsInAir || !car_.useWheelTrans || car_.itsAirplane) {
            if (pressed && car_.afterJump && car_.currentFlyingBoostTime > 0) {
                boosts_.EnableBoost();
            }
            if (released && car_.afterJump) {
                boosts_.DisableBoost();
            }
        } else if (car_.addFlyingBoost) {
            boosts_.DisableBoost();
        }
        rig_.motorTorque = 0;
        return;
    }
    if (held) {
        if (pressed && car_.afterJump && car_.currentFlyingBoostTime > 0) {
            boosts_.EnableBoost();
        }
        // Covers a small share of the remaining way each frame: from 0.5 with a dt of 0.02 it
        // moves to about 0.5033. Letting go drops it to 0 at once.
        car_.exhoustParticlesFactor =
            engine::Mathf::Lerp(car_.exhoustParticlesFactor, 1, dt * 0.33f);
        if (forward < 0 && !car_.brakin && !car_.flying && car_.allowBoost) {
            BrakeOn();
        } else if (forward >= 0 && car_.brakin) {
            BrakeOff();
        }
        rig_.motorTorque = car_.maxTorque;
        return;
    }
    if (released && car_.afterJump) {
        boosts_.DisableBoost();
    }
    car_.exhoustParticlesFactor = 0;
    // No braking begins in flight, but a brake already on stays on until the forward speed is 0 or
    // less.
    if (forward > 0 && !car_.brakin && !car_.flying) {
        BrakeOn();
    } else if (forward <= 0 && car_.brakin) {
        BrakeOff();
    }
    rig_.motorTorque = 0;
}

void CarDriving::StepWheels() {
    const float brake = car_.maxAngle * car::kBrakeTorquePerAngle;
    for (std::size_t i = 0; i < rig_.wheels.size(); ++i) {
        physics::WheelCollider* wheel = rig_.wheels[i];
        if (!wheel->enabled()) {
            continue;
        }
        // The sign of the local z tells the axles apart: positive steers, negative drives, and 0
        // does neither.
        const float z = rig_.wheelCollidersTrans[i]->localPosition().z;
        if (z > 0) {
            wheel->steerAngle = car_.currentAngle;
        }
        if (z < 0) {
            wheel->motorTorque = rig_.motorTorque;
            // In this mode the rear wheels brake whatever brakin says, and the front wheels keep
            // the brake torque they last had.
            if (car_.forceBraking) {
                wheel->brakeTorque = brake;
            }
        }
        if (!car_.forceBraking) {
            wheel->brakeTorque = car_.brakin ? brake : 0.0f;
        }
        if (car_.useWheelTrans) {
            engine::Vector3 position;
            engine::Quaternion rotation;
            wheel->GetWorldPose(position, rotation);
            rig_.wheelsTrans[i]->SetPosition(position);
            rig_.wheelsTrans[i]->SetRotation(rotation);
        }
    }
}

}  // namespace game
