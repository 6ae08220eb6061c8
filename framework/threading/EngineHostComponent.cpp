/*
 * Raises the frame event first, so callbacks queued by its handlers can run this frame.
 */
#include "framework/threading/EngineHostComponent.h"

#include "framework/threading/ThreadUtility.h"

namespace framework {

void EngineHostComponent::Update() {
    UpdateEvent.Raise();
    ThreadUtility::InvokeAwaitingCallbacks();
}

}  // namespace framework
