/*
 * Writes particle, material, sound and skid mark state from the values that driving leaves in the
 * car and the rig. StepSkidMarks also hands results back: it renews allWheelsInAir and drifting on
 * each call, and CarDriving reads the first to decide whether a boost may run under forceBraking.
 * The engine methods pick their clip through EngineLoop, so they act on the same loop only while
 * the car's type flags stay unchanged.
 */
#include "gameplay/car/CarLooks.h"

#include <cmath>
#include <limits>

#include "gameplay/car/CarRig.h"
#include "gameplay/car/CarShared.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace game {

using engine::Vector3;
using engine::Mathf::Clamp;

// Alpha peaks at a fill of 0.5 and is 0 at both ends, while the rate keeps growing: 0.25 gives
// alpha 0.5 and rate 6, 0.5 gives alpha 1 and rate 12 after truncation. At 0 the rate is still 4,
// but the particles are transparent.
float CarLooks::SetExhoustParticles(float fill) {
    const float rate = Clamp(fill * 25, 4.0f, 25.0f);
    engine::Color color = rig_.exhoustParticlesColor;
    color.a = fill < 0.5f ? 2 * fill : 2 - 2 * fill;
    for (const auto& system : car_.exhoustParticles) {
        if (system) {
            system->startColor = color;
            system->rateOverTime = std::trunc(rate);
        }
    }
    return fill;
}

// Here `fill` changes only the rate: 0.1 is lifted to the minimum of 10, 0.5 gives 25. It writes
// to the same systems as SetExhoustParticles, so the later call wins.
float CarLooks::SetBoostParticles(float fill) {
    const float rate = Clamp(fill * 50, 10.0f, 50.0f);
    for (const auto& system : car_.exhoustParticles) {
        if (system) {
            system->startColor = rig_.boostParticlesColor;
            system->rateOverTime = std::trunc(rate);
        }
    }
    return fill;
}

void CarLooks::EmitBoostParticles(bool on) {
    for (const auto& system : car_.boostParticles) {
        if (system) {
            system->emissionEnabled = on;
        }
    }
}

void CarLooks::SetBrakeMatColor(engine::Color c) {
    if (rig_.myStopMat) {
        rig_.myStopMat->SetColor(c);
    }
    if (rig_.myStopMat2) {
        rig_.myStopMat2->SetColor(c);
    }
}

// Electric is tested first and wins if both flags are set.
ClipType CarLooks::EngineLoop() const {
    return car_.itsElectricCar
               ? ClipType::engineElectricLoop
               : (car_.itsAirplane ? ClipType::enginePlaneLoop : ClipType::engineLoop);
}

void CarLooks::StartEngine() {
    if (SfxManager* sfx = car::Sfx()) {
        if (!car_.itsElectricCar) {
            sfx->PlaySound(ClipType::engineStart);
        }
        sfx->PlaySoundLoop(EngineLoop());
    }
}

void CarLooks::StopEngine() {
    car::StopLoop(EngineLoop());
}

void CarLooks::StepEnginePitch(bool held) {
    const float pitch = Clamp(car_.currentRigidbodyForwardSpeedMagnitudeMS * 0.036f,
                              car_.enginePitchMin, std::numeric_limits<float>::max());
    if (SfxManager* sfx = car::Sfx()) {
        sfx->SetSoundPitch(EngineLoop(), pitch);
    }
    // While held, this pitch is the floor for the next call: 20 m/s gives 0.72, and slowing to 15
    // m/s, which alone gives 0.54, keeps 0.72. The floor is dropped after the pitch is set, so a
    // release is heard one call later.
    car_.enginePitchMin = held ? pitch : 0.01f;
}

void CarLooks::StepSkidMarks(float dt) {
    car_.allWheelsInAir = true;
    car_.drifting = false;
    // Moves each mark ahead by 1.1 frames of travel: 0.44 m at 20 m/s with a dt of 0.02.
    const Vector3 delta = rig_.rigid->velocity() * dt * 1.1f;
    float total = 0;
    const bool visible = car_.useWheelTrans;
    physics::SkidMarks* marks = visible ? rig_.skidMarks.get() : nullptr;
    SfxManager* sfx = car::Sfx();
    for (std::size_t i = 0; i < rig_.wheels.size(); ++i) {
        physics::WheelHit hit;
        if (rig_.wheels[i]->GetGroundHit(hit)) {
            rig_.wheelHits[i] = hit;
            car_.allWheelsInAir = false;
            // The airborne flag is cleared before this exit, so a car without visible wheels still
            // reports ground contact, though it never counts as drifting.
            if (!visible) {
                continue;
            }
            // Slips of 0.6 and 0.3 give 0.297, just above the 0.25 needed for dust and drifting;
            // braking doubles that to 0.594.
            float intensity = (std::fabs(hit.sidewaysSlip) + std::fabs(hit.forwardSlip)) * 0.33f;
            if (car_.brakin) {
                intensity *= 2;
            }
            if (marks != nullptr) {
                rig_.skidmarksID[i] = marks->AddSkidMark(hit.point + delta, hit.normal, intensity,
                                                         rig_.skidmarksID[i]);
            }
            if (render::ParticleSystem* dust = rig_.wheelParticles[i]) {
                dust->emissionEnabled = intensity > 0.25f;
            }
            if (intensity > 0.25f) {
                car_.drifting = true;
                if (sfx != nullptr) {
                    sfx->SetSoundVolume(ClipType::skidmarksLoop, intensity);
                }
            }
            total += intensity;
        } else if (visible) {
            // A wheel off the ground adds a mark of zero intensity and stores the new id, as on
            // the ground.
            if (marks != nullptr) {
                rig_.skidmarksID[i] = marks->AddSkidMark(rig_.wheelsTrans[i]->position(),
                                                         Vector3::up(), 0, rig_.skidmarksID[i]);
            }
            if (render::ParticleSystem* dust = rig_.wheelParticles[i]) {
                dust->emissionEnabled = false;
            }
        }
    }
    if (visible && sfx != nullptr) {
        // The wheels' sum has to exceed 1. One wheel at 0.6 with the others at 0 counts as
        // drifting, yet yields 0.15 here and the loop is stopped.
        if (total * 0.25f > 0.25f) {
            sfx->PlaySound(ClipType::skidmarksLoop, total * 0.25f, 1, 0, true);
        } else {
            sfx->StopSound(ClipType::skidmarksLoop);
        }
    }
}

void CarLooks::PlayRandomHitSound() {
    static constexpr ClipType kHits[] = {ClipType::hit1, ClipType::hit2, ClipType::hit3};
    // The upper bound has to be exclusive, as kHits ends at index 2.
    const int r = engine::Random::Range(0, 3);
    if (SfxManager* sfx = car::Sfx()) {
        sfx->PlaySound(kHits[r], 1, engine::Random::Range(0.95f, 1.05f), 0, false);
    }
}

}  // namespace game
