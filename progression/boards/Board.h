#pragma once

#include <cstdint>

namespace game {

// The screens of the game; exactly one is current at a time.
enum class Board : std::int32_t {
    none = -1,
    playMenu = 0,
    gamePlay = 1,
    resultPage = 2,
    offlineEarnings = 3,
    levelSelect = 4,
    waitForPM = 5,
    rateMe = 6,
    carSelect = 7,
    languages = 8,
    liveOps_playMenu = 9,
    liveOps_resultPage = 10,
    settings = 12,
    // The privacy dialog, where the device draws none.
    consent = 13,
};

}  // namespace game
