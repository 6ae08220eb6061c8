/*
 * Runs an event's wired calls in stored order, then raises its listeners. Each call finds its
 * component on the target by type name and its method through the registered type info. A
 * std::exception from a wired call is logged, and the remaining calls still run.
 */
#include "platform/engine/PersistentEvent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

namespace engine {

void PersistentEvent::Invoke() {
    Invoke(PersistentArgument{});
}

void PersistentEvent::Invoke(const PersistentArgument& value) {
    // Copies, so a call that rewires this event does not disturb the loop.
    auto calls = this->calls;
    auto listeners = listeners_;
    for (const auto& call : calls) {
        GameObject* target = call.target.get();
        if (target == nullptr) {
            continue;
        }
        for (const auto& component : target->components()) {
            const ComponentInfo* info = component->info();
            if (info == nullptr || !info->IsA(call.component)) {
                continue;
            }
            if (const WiredMethod* method = info->FindMethod(call.method)) {
                try {
                    // A stored argument wins over the invoked value: a call wired with 5 receives
                    // 5 even when the event is invoked with 7.
                    const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
                    (*method)(*component, fixed ? call.argument : value);
                } catch (const std::exception& e) {
                    Console::LogError(
                        "wired call " + call.component + "." + call.method + " failed: " + e.what(),
                        target);
                }
            }
            // Only the first matching component is considered, even if it lacks the method.
            break;
        }
    }
    listeners->Raise();
}

}  // namespace engine
