#pragma once

namespace game {

// What a run's points are for; the first eight index the points manager's per-kind arrays.
enum class PointsType {
    barrelRolls = 0,
    frontFlips = 1,
    backFlips = 2,
    drift = 3,
    jumpSpeed = 4,
    landingDistance = 5,
    totalDistance = 6,
    hit = 7,
    none = 8,
};

}  // namespace game
