#pragma once

#include <functional>

namespace native {

// How the Java-side stand-ins answer: never inside the call that caused the answer, but on the
// main thread after the components' updates of a later frame, once `delaySeconds` of real time
// have passed on the running engine's clock (0 or less: the next frame). An answer still due
// when the engine shuts down is dropped.
void DeliverLater(double delaySeconds, std::function<void()> callback);

}  // namespace native
