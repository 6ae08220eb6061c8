#pragma once

#include "gameplay/sound/ClipType.h"
#include "platform/engine/math/Color.h"

namespace game {

class RearWheelDrive;
struct CarRig;

// How the car looks and sounds while it drives: the brake light, the exhaust and boost
// particles, the skid marks with the wheels' dust and the skid sound, the engine's start, loop
// and pitch, and the sounds of a hit. It changes no motion.
class CarLooks {
public:
    CarLooks(RearWheelDrive& car, CarRig& rig) : car_(car), rig_(rig) {}

    // The exhaust's rate and alpha for how hard the engine works (0..1); returns `fill`.
    float SetExhoustParticles(float fill);
    // The exhaust while boosting; returns `fill`.
    float SetBoostParticles(float fill);
    void EmitBoostParticles(bool on);
    // Both brake-light materials that exist.
    void SetBrakeMatColor(engine::Color c);

    void StartEngine();
    void StopEngine();
    // Before the take-off the engine's pitch follows the forward speed and never falls while
    // the screen is held.
    void StepEnginePitch(bool held);

    // Marks, dust and the skid sound for this frame; also finds whether every wheel is in the
    // air and whether the car drifts.
    void StepSkidMarks(float dt);

    // One of the three hit sounds, at a random pitch.
    void PlayRandomHitSound();

private:
    // The electric car's, the airplane's or the ordinary engine loop.
    ClipType EngineLoop() const;

    RearWheelDrive& car_;
    CarRig& rig_;
};

}  // namespace game
