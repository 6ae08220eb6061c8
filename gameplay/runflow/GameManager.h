#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// The run flow's manager. For now it carries only the run flags that other parts read; they
// are process-wide and outlive scene reloads.
class GameManager final : public engine::Behaviour {
public:
    // Set between the start of a run and its end.
    static inline bool inGameplay = false;
    static inline bool liveOps = false;
    static inline bool appStart = true;

    // Runs ever started, kept in the stored setting "attemptsCounter".
    static int AttemptsCounter();
    static void SetAttemptsCounter(int value);
};

}  // namespace game
