#include "framework/core/CoreService.h"

#include "framework/core/ServiceTypeName.h"
#include "framework/logging/Log.h"

namespace framework {

void CoreService::Initialize() {
    if (isInitialized_) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           ServiceTypeName(typeid(*this)));
        return;
    }
    InitializeService();
    isInitialized_ = true;
}

void CoreService::Deinitialize() {
    if (!isInitialized_) {
        Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                           ServiceTypeName(typeid(*this)));
        return;
    }
    DeinitializeService();
    isInitialized_ = false;
}

}  // namespace framework
