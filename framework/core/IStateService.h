#pragma once

#include <functional>

#include "framework/core/ICoreService.h"

namespace framework {

// The screen-flow state machine. Declared only: this program installs no implementation; the host
// calls it at start-up, shut-down and on back requests when one is installed.
class IStateService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.States.IStateService";

    virtual void StartUp() = 0;
    virtual void ShutDown(std::function<void()> finished) = 0;
    virtual void RequestBack() = 0;
};

}  // namespace framework
