/*
 * Gives game code static access to the running engine's timing. The getters read the current
 * engine's TimeState or its clock at each call and cache nothing here, while SetTimeScale is the
 * one function that writes, after checking its argument.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {
const TimeState& State() {
    return Engine::Current().time();
}
}  // namespace

double Time::time() {
    return State().time;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
double Time::fixedTime() {
    return State().fixedTime;
}
// The answer depends on the caller's phase: with the header's defaults it is 0.02 inside a fixed
// step, and the frame's own delta elsewhere.
float Time::deltaTime() {
    const TimeState& state = State();
    return state.inFixedTimeStep ? state.fixedDeltaTime : state.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}

// A refused value leaves the previous scale in force; 0 is accepted.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Console::LogError("time scale must be a finite value of at least 0, not " +
                          std::to_string(scale));
        return;
    }
    Engine::Current().time().timeScale = scale;
}

int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedTimeStep;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().clock().Seconds();
}
double Time::UnixNow() {
    return Engine::Current().clock().UnixNow();
}

}  // namespace engine
