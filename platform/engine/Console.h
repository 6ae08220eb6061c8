#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class ConsoleLevel { Info, Warning, Error };

// The engine console: what the platform reports and where the framework's engine-console log
// output writes. Safe to call from any thread; messages from one call are never interleaved.
class Console {
public:
    using Listener = std::function<void(ConsoleLevel, std::string_view message)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void Write(ConsoleLevel level, std::string_view message,
                      const Object* context = nullptr);

    // Listeners see every message (tests assert on them). Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Standard error is on by default; tests that expect errors may switch the echo off.
    static void SetEcho(bool enabled);
};

}  // namespace engine
