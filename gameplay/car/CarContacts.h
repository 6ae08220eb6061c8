#pragma once

namespace physics {
struct Collision;
}

namespace game {

class CarLooks;
class CarRunEnd;
class RearWheelDrive;
struct CarRig;

// The car's contacts after the take-off: crash damage, hit points once per hit object, the hit
// sounds and haptics, sparks where the car scrapes, and the landing on the first static ground
// met after the flight has begun.
class CarContacts {
public:
    CarContacts(RearWheelDrive& car, CarRig& rig, CarLooks& looks, CarRunEnd& runEnd)
        : car_(car), rig_(rig), looks_(looks), runEnd_(runEnd) {}

    void OnCollisionEnter(const physics::Collision& collision);
    void OnCollisionStay(const physics::Collision& collision);

private:
    void Land();
    void FirstLateHit();

    RearWheelDrive& car_;
    CarRig& rig_;
    CarLooks& looks_;
    CarRunEnd& runEnd_;
};

}  // namespace game
