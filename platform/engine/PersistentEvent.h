#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

// The optional fixed argument a wired call passes to its method.
using PersistentArgument = std::variant<std::monostate, int, float, bool, std::string>;

// One call wired in scene data: a registered method of a component on a target object.
struct PersistentCall {
    Handle<GameObject> target;
    std::string component;
    std::string method;
    PersistentArgument argument;
};

// An event such as a button's click: the calls wired in data run first, in order, then the
// listeners added from code. Copying (as Instantiate does) copies only the wired calls.
class PersistentEvent {
public:
    PersistentEvent() = default;
    PersistentEvent(const PersistentEvent& other) : calls(other.calls) {}
    PersistentEvent& operator=(const PersistentEvent& other) {
        calls = other.calls;
        return *this;
    }

    Event<>::Id AddListener(std::function<void()> listener) {
        return listeners_->Subscribe(std::move(listener));
    }
    void RemoveListener(Event<>::Id id) { listeners_->Unsubscribe(id); }
    void RemoveAllListeners() { listeners_->Clear(); }
    std::size_t listenerCount() const { return listeners_->count(); }

    void Invoke();
    // As Invoke, for an event that carries a value (a text that changed): calls wired without a
    // fixed argument receive `value`; calls with one keep theirs.
    void Invoke(const PersistentArgument& value);

    std::vector<PersistentCall> calls;

private:
    std::shared_ptr<Event<>> listeners_ = std::make_shared<Event<>>();
};

}  // namespace engine
