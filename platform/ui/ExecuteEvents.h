#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace ui {

// Sends an event to the components of one object that implement a handler interface.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const engine::GameObject& object) {
        for (const auto& component : object.components()) {
            if (Accepts<Handler>(component.get())) {
                return true;
            }
        }
        return false;
    }

    // The object itself or its nearest ancestor that has a handler; null when none has.
    template <class Handler>
    static engine::GameObject* GetEventHandler(engine::GameObject* object) {
        for (; object != nullptr; object = object->parent()) {
            if (CanHandle<Handler>(*object)) {
                return object;
            }
        }
        return nullptr;
    }

    // Calls `call(handler)` on every live handler of the object; false when there was none.
    template <class Handler, class Call>
    static bool Execute(engine::GameObject* object, Call&& call) {
        if (object == nullptr) {
            return false;
        }
        engine::Handle<engine::GameObject> alive(object);
        std::vector<engine::Handle<engine::Component>> targets;
        for (const auto& component : object->components()) {
            if (Accepts<Handler>(component.get())) {
                targets.emplace_back(component.get());
            }
        }
        for (const auto& target : targets) {
            if (engine::Component* component = target.get();
                component != nullptr && Accepts<Handler>(component)) {
                call(*dynamic_cast<Handler*>(component));
            }
        }
        return !targets.empty();
    }

    // Executes on the handler found from `object` upwards and returns the object that handled.
    template <class Handler, class Call>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* object, Call&& call) {
        engine::GameObject* handler = GetEventHandler<Handler>(object);
        Execute<Handler>(handler, std::forward<Call>(call));
        return handler;
    }

private:
    template <class Handler>
    static bool Accepts(engine::Component* component) {
        if (dynamic_cast<Handler*>(component) == nullptr) {
            return false;
        }
        const auto* behaviour = dynamic_cast<engine::Behaviour*>(component);
        return behaviour == nullptr || behaviour->isActiveAndEnabled();
    }
};

}  // namespace ui
