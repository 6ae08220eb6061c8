/*
 * Runs a service's start and stop around the subclass's asynchronous work, raising an event before
 * it and another once the subclass calls its completion.
 */
#include "framework/core/AsyncCoreService.h"

#include "framework/core/ServiceTypeName.h"
#include "framework/logging/Log.h"

namespace framework {

void AsyncCoreService::Initialize() {
    if (isInitialized_) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           ServiceTypeName(typeid(*this)));
        return;
    }
    willInitialize_.Raise();
    InitializeService([this](bool succeeded) {
        // The flag changes before the event is raised, so listeners already read the new state.
        // The lambda holds a bare this, so the service must outlive its pending completion.
        isInitialized_ = succeeded;
        (succeeded ? initializationSucceeded_ : initializationFailed_).Raise();
    });
}

void AsyncCoreService::Deinitialize() {
    if (!isInitialized_) {
        Log::WarningFormat("Cannot deinitialize service of type '{0}'. It is not initialized.",
                           ServiceTypeName(typeid(*this)));
        // A host waiting for the stop must still hear of it.
        deinitialized_.Raise();
        return;
    }
    willDeinitialize_.Raise();
    DeinitializeService([this] {
        isInitialized_ = false;
        deinitialized_.Raise();
    });
}

}  // namespace framework
