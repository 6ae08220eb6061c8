#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace game {

class CarBoosts;
class FinishTrigger;
class RearWheelDrive;
struct CarRig;

// The end of a run: after landing the car brakes and steers itself to a stop, the finish camera
// and the flag show and, once the points have been shown, the run ends. Also the soft reset,
// which ends the run where the car is, and the move to the finish.
class CarRunEnd {
public:
    CarRunEnd(RearWheelDrive& car, CarRig& rig, CarBoosts& boosts)
        : car_(car), rig_(rig), boosts_(boosts) {}

    // Started by the landing; its waits are in real time.
    engine::Routine LandingBrakeRoutine();

    bool CanUseSoftReset() const;
    void TrySoftResetGameplay();
    void SoftResetGameplay(bool destroyCar);
    void TeleportAtTheEnd();

private:
    engine::Routine SteerTowards(float target);
    // Once per run, whether the run ends at the stop or in a soft reset.
    void CountFinalDistance();
    void EndWait();
    engine::Routine EndWaitRoutine();

    RearWheelDrive& car_;
    CarRig& rig_;
    CarBoosts& boosts_;
    engine::Handle<FinishTrigger> finishTrigger_;
    bool finalDistanceCounted_ = false;
};

}  // namespace game
