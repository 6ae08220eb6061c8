#pragma once

// Private to platform/physics (uses Bullet through WorldState.h).

#include "platform/physics/WorldState.h"

namespace physics::detail {

// After a step: finds the touching and overlapping collider pairs, compares them with the
// previous step's and calls OnCollisionEnter/Stay/Exit and OnTriggerEnter/Stay/Exit on the
// behaviours of both sides, in the order of the pairs' serials.
void ReportContacts(WorldState& state);

}  // namespace physics::detail
