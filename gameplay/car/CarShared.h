#pragma once

#include "gameplay/camera/CameraState.h"
#include "gameplay/sound/ClipType.h"

namespace game {

class SfxManager;

// Small look-ups the car's helpers share.
namespace car {

// The layer number of "Car" and the mask of "Water", found on first use.
int CarLayer();
int WaterMask();

// The scene's sound player, or null.
SfxManager* Sfx();
void StopLoop(ClipType clip);
void Loop(ClipType clip);
void SetCamera(CameraState state);

// The brake torque a braking wheel gets, per degree of the car's steering amplitude.
inline constexpr float kBrakeTorquePerAngle = 10;
// Contacts this long (real seconds) after the take-off are the flight's, not the lip's.
inline constexpr float kLateContactSeconds = 0.5f;

}  // namespace car
}  // namespace game
