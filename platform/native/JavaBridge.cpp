/*
 * Keeps the simulated classes, the recorded calls and the message receiver in one process-wide
 * State behind one mutex. New, CallStatic and GetStatic share a path: find the class, record the
 * call, then look up and run its handler. The mutex is held only while State is read or changed,
 * not while a handler or receiver runs, so those may call back into the bridge.
 */
#include "platform/native/JavaBridge.h"

#include <map>
#include <mutex>

namespace native {

namespace {

struct State {
    std::mutex mutex;
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, std::shared_ptr<JavaClassDefinition>, std::less<>> classes;
    std::vector<JavaBridge::Call> calls;
    JavaBridge::MessageReceiver receiver;
};

State& Shared() {
    // Built on first use, so the bridge also works from the initializers of other static objects.
    static State state;
    return state;
}

// Returns shared ownership, so the definition outlives the call even if DefineClass or Reset drops
// it from the map meanwhile. An unknown class throws here, before the callers record anything.
std::shared_ptr<JavaClassDefinition> Find(std::string_view className) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    auto found = state.classes.find(className);
    if (found == state.classes.end()) {
        throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
    }
    return found->second;
}

}  // namespace

// The reference stays valid until the class is redefined or Reset is called, unless an object or a
// running call still shares the definition.
JavaClassDefinition& JavaBridge::DefineClass(std::string className) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    // The name is copied here because it is moved into the map key below.
    auto definition = std::make_shared<JavaClassDefinition>(className);
    JavaClassDefinition& result = *definition;
    state.classes[std::move(className)] = std::move(definition);
    return result;
}

bool JavaBridge::HasClass(std::string_view className) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.classes.find(className) != state.classes.end();
}

std::shared_ptr<JavaObject> JavaBridge::New(std::string_view className, JavaArguments arguments) {
    std::shared_ptr<JavaClassDefinition> definition = Find(className);
    // Recorded before the constructor runs, so the call is listed even if the constructor throws.
    Record({std::string(className), "<init>", arguments, false});
    auto object = std::make_shared<JavaObject>(definition);
    // A constructor is optional; without one the new object is returned as it is.
    if (const auto& constructor = definition->GetConstructor()) {
        constructor(*object, arguments);
    }
    return object;
}

JavaValue JavaBridge::CallStatic(std::string_view className, std::string_view method,
                                 JavaArguments arguments) {
    std::shared_ptr<JavaClassDefinition> definition = Find(className);
    // Recording comes before the method lookup, so a call to a missing method throws but still
    // appears in Calls().
    Record({std::string(className), std::string(method), arguments, true});
    const JavaClassDefinition::StaticMethod* handler = definition->FindStaticMethod(method);
    if (handler == nullptr) {
        throw JavaException("java.lang.NoSuchMethodError: static " + std::string(className) + "." +
                            std::string(method));
    }
    // The handler lives inside the definition, which the local shared_ptr keeps alive until it
    // returns.
    return (*handler)(arguments);
}

JavaValue JavaBridge::GetStatic(std::string_view className, std::string_view field) {
    std::shared_ptr<JavaClassDefinition> definition = Find(className);
    Record({std::string(className), std::string(field), {}, true});
    const JavaClassDefinition::StaticField* getter = definition->FindStaticField(field);
    if (getter == nullptr) {
        throw JavaException("java.lang.NoSuchFieldError: " + std::string(className) + "." +
                            std::string(field));
    }
    return (*getter)();
}

void JavaBridge::SetMessageReceiver(MessageReceiver receiver) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.receiver = std::move(receiver);
}

bool JavaBridge::SendMessage(std::string_view object, std::string_view method,
                             std::string_view text) {
    // The receiver is copied under the lock and called after it is released. Calling it with the
    // mutex held would deadlock as soon as it used the bridge, since std::mutex cannot be locked
    // twice by one thread.
    MessageReceiver receiver;
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        receiver = state.receiver;
    }
    if (!receiver) {
        return false;
    }
    receiver(object, method, text);
    return true;
}

std::vector<JavaBridge::Call> JavaBridge::Calls() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.calls;
}

std::vector<JavaBridge::Call> JavaBridge::CallsTo(std::string_view className,
                                                  std::string_view method) {
    std::vector<Call> matching;
    // Calls() returns a copy, so moving entries out of it leaves the record intact.
    for (Call& call : Calls()) {
        if (call.className == className && call.method == method) {
            matching.push_back(std::move(call));
        }
    }
    return matching;
}

void JavaBridge::ClearCalls() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.calls.clear();
}

// The message receiver stays set. Objects made earlier keep working, as they share ownership of
// their definitions.
void JavaBridge::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.classes.clear();
    state.calls.clear();
}

void JavaBridge::Record(Call call) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.calls.push_back(std::move(call));
}

}  // namespace native
