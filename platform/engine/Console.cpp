/*
 * Formats a message, writes it to standard error and passes it to the registered listeners. The
 * level-specific calls all go through Write, which builds its line before locking, then prints and
 * notifies under one mutex. The same mutex guards the listener list, the id counter and the echo
 * switch.
 */
#include "platform/engine/Console.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
namespace {

struct ConsoleState {
    std::mutex mutex;
    std::vector<std::pair<int, Console::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
};

ConsoleState& State() {
    // Built on first call, so code that logs during static initialization already finds it ready.
    static ConsoleState state;
    return state;
}

const char* Prefix(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Warning:
            return "warning: ";
        case ConsoleLevel::Error:
            return "error: ";
        case ConsoleLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void Console::Write(ConsoleLevel level, std::string_view message, const Object* context) {
    std::string line;
    if (context != nullptr) {
        line.append("[").append(context->name()).append("] ");
    }
    line.append(message);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    }
    // The lock is still held and std::mutex is not recursive, so a listener must not log or add or
    // remove listeners. It gets the text with the context name but without the level prefix,
    // whether or not echo is on.
    for (auto& [id, listener] : state.listeners) {
        listener(level, line);
    }
}

void Console::Log(std::string_view message, const Object* context) {
    Write(ConsoleLevel::Info, message, context);
}

void Console::LogWarning(std::string_view message, const Object* context) {
    Write(ConsoleLevel::Warning, message, context);
}

void Console::LogError(std::string_view message, const Object* context) {
    Write(ConsoleLevel::Error, message, context);
}

int Console::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Console::RemoveListener(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Console::SetEcho(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = enabled;
}

}  // namespace engine
