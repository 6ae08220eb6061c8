#pragma once

#include "progression/utils/SceneSingleton.h"

namespace game {

// The result page. Until its counters exist it keeps the run's total distance and the finish
// particles' switch; the board itself is shown by the run flow.
class ResultScreenManager final : public SceneSingleton<ResultScreenManager> {
public:
    void SetResultPageParticles(bool on) { resultParticles = on; }

    int totalDistance = 0;
    bool resultParticles = false;
};

}  // namespace game
