#pragma once

#include "platform/engine/Routine.h"

namespace game {

class CarBoosts;
class CarLooks;
class RearWheelDrive;
struct CarRig;

// The take-off at the jump trigger and what follows it in game time: the jump speed shown a
// quarter second later, the optional rotation lock and the pitch torque when it ends, and the
// body made ready for crashes one second after the take-off.
class CarTakeOff {
public:
    CarTakeOff(RearWheelDrive& car, CarRig& rig, CarLooks& looks, CarBoosts& boosts)
        : car_(car), rig_(rig), looks_(looks), boosts_(boosts) {}

    void Jump();

private:
    engine::Routine JumpSpeedRoutine();
    engine::Routine RotationRestoreRoutine(int constraints, float delay);
    engine::Routine DamageEnableRoutine(float delay);

    RearWheelDrive& car_;
    CarRig& rig_;
    CarLooks& looks_;
    CarBoosts& boosts_;
};

}  // namespace game
