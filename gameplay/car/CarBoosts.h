#pragma once

namespace game {

class CarLooks;
class RearWheelDrive;
struct CarRig;

// The car's boosts: the automatic one (on the ground a rate of speed gain down the ramp, in the
// air a launch added every frame) and the player's air boost while the screen is held after
// the take-off, with its time bar, haptics, camera shake and sounds.
class CarBoosts {
public:
    CarBoosts(RearWheelDrive& car, CarRig& rig, CarLooks& looks)
        : car_(car), rig_(rig), looks_(looks) {}

    void EnableBoost();
    void DisableBoost();
    // The player's air boost for one frame (or the exhaust's look without it).
    void StepAirBoost(float dt);
    // The automatic boost for one frame, while it is allowed.
    void StepAutomaticBoost(float dt);

private:
    RearWheelDrive& car_;
    CarRig& rig_;
    CarLooks& looks_;
};

}  // namespace game
