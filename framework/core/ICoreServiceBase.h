#pragma once

namespace framework {

// What the service host asks of every service.
class ICoreServiceBase {
public:
    virtual ~ICoreServiceBase() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

}  // namespace framework
