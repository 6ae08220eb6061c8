#pragma once

#include <cstdint>

namespace game {

// The follow camera's set-ups over one run.
enum class CameraState : std::int32_t {
    start = 0,
    downhill = 1,
    beforeJump = 2,
    jump = 3,
    landing = 4,
    finish = 5,
    startLiveOps = 6,
    closeToTarget = 7,
};

}  // namespace game
