#pragma once

namespace game {

class CarBoosts;
class CarLooks;
class RearWheelDrive;
struct CarRig;

// Driving and braking with the one control: held, the rear wheels drive; released, every
// wheel brakes while the car rolls forward. After landing the brake follows the forward speed
// and the landing brake steers. The brake light doubles as the brake.
class CarDriving {
public:
    CarDriving(RearWheelDrive& car, CarRig& rig, CarLooks& looks, CarBoosts& boosts)
        : car_(car), rig_(rig), looks_(looks), boosts_(boosts) {}

    // The control of one frame: the pointer held, pressed or released in this frame.
    void StepControl(bool held, bool pressed, bool released, float dt);
    // Steering, motor and brake torque for every enabled wheel; visible wheels follow.
    void StepWheels();

private:
    void BrakeOn();
    void BrakeOff();

    RearWheelDrive& car_;
    CarRig& rig_;
    CarLooks& looks_;
    CarBoosts& boosts_;
};

}  // namespace game
