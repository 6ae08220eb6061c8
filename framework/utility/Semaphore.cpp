#include "framework/utility/Semaphore.h"

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"

namespace framework {

void Semaphore::Raise() {
    if (value_++ == 0) {
        Locked.Raise();
    }
}

void Semaphore::Release() {
    if (value_ == 0) {
        Exceptions::Throw(
            InvalidOperationException("Semaphore exception: Value is 0 when trying to release"));
        return;
    }
    if (--value_ == 0) {
        Unlocked.Raise();
    }
}

}  // namespace framework
