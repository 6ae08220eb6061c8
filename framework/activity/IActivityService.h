#pragma once

#include <functional>

#include "framework/core/ICoreService.h"

namespace framework {

// A counted busy mode: entered from the first Enter to the Exit that brings the count back to 0.
class IActivityService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Activity.IActivityService";

    using Callback = std::function<void(bool succeeded)>;

    virtual bool IsEntered() const = 0;
    virtual void Enter(Callback callback = {}, bool withTransition = false) = 0;
    virtual void Exit(Callback callback = {}, bool withTransition = false) = 0;
};

}  // namespace framework
