#pragma once

#include <functional>

namespace framework {

// Fetches remote configuration and applies its patches; created by the host before any service.
class IRemoteConfigHandler {
public:
    static constexpr const char* FullName = "Tessaron.Core.IRemoteConfigHandler";

    virtual ~IRemoteConfigHandler() = default;

    // Whether the host can wait for the first fetch before it starts the services.
    virtual bool IsAwaitable() const = 0;
    // `finished` (may be empty) runs once the first fetch has ended, successfully or not.
    virtual void Initialize(std::function<void()> finished) = 0;
    virtual void Deinitialize(std::function<void()> finished) = 0;
};

}  // namespace framework
