#pragma once

namespace engine {

// Frame timing as the frame loop keeps it. Absolute times are doubles so that long sessions
// keep their precision; deltas are floats like the game's formulas.
struct TimeState {
    double time = 0;          // game time at the start of this frame
    double unscaledTime = 0;  // real time at the start of this frame
    double fixedTime = 0;     // game time of the last fixed step
    float deltaTime = 0;      // game time of this frame (time scale applied, capped)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;
    int frameCount = 0;
    bool inFixedTimeStep = false;
    // How far this frame's game time has run past the last fixed step, in steps (0..1): where
    // a renderer draws between the poses of the last two steps.
    float fixedStepFraction = 0;
};

// Static view of the running engine's time, for game code.
class Time {
public:
    static double time();
    static double unscaledTime();
    static double fixedTime();
    // Inside a fixed step this is the fixed step, as physics code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    // Negative or non-finite scales are refused (with an error), so time never runs backwards.
    static void SetTimeScale(float scale);
    static int frameCount();
    static bool inFixedTimeStep();
    // Real seconds since the engine started, read from the clock at the moment of the call.
    static double realtimeSinceStartup();
    // Unix seconds from the same clock.
    static double UnixNow();
};

}  // namespace engine
