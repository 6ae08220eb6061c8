#pragma once

#include "framework/core/ICoreServiceBase.h"
#include "framework/utility/Event.h"

namespace framework {

// A service whose start-up ends later than its Initialize call: the host waits for one of the
// two result events.
class IAsyncCoreService : public virtual ICoreServiceBase {
public:
    static constexpr const char* FullName = "Tessaron.Core.IAsyncCoreService";

    virtual Event<>& WillInitialize() = 0;
    virtual Event<>& InitializationSucceeded() = 0;
    virtual Event<>& InitializationFailed() = 0;
    virtual Event<>& WillDeinitialize() = 0;
    virtual Event<>& Deinitialized() = 0;
};

}  // namespace framework
