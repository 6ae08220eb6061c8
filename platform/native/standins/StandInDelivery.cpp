/*
 * Hands a callback to the engine's routines so that it runs later, outside the caller's stack.
 * DeliverLater drops an empty callback and starts WaitThenCall for the rest.
 */
#include "platform/native/standins/StandInDelivery.h"

#include <exception>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace native {

namespace {

// Both parameters are by value: the coroutine outlives its caller, so references could dangle.
engine::Routine WaitThenCall(double delaySeconds, std::function<void()> callback) {
    co_await engine::WaitRealSeconds{static_cast<float>(delaySeconds)};
    try {
        callback();
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("Java stand-in: a callback failed: ") +
                                  error.what());
    }
}

}  // namespace

void DeliverLater(double delaySeconds, std::function<void()> callback) {
    if (!callback) {
        return;
    }
    engine::Engine::Current().routines().Start(WaitThenCall(delaySeconds, std::move(callback)),
                                               nullptr);
}

}  // namespace native
