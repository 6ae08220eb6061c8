#pragma once

namespace physics {

// How AddForce and AddTorque read their vector: Force (N, mass-dependent) and Acceleration
// (m/s², mass-independent) act over the coming fixed step; Impulse (N·s) and VelocityChange
// (m/s) change the velocity at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace physics
