#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The window service. Declared only: this program installs no implementation.
class IUIService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.UI.IUIService";

    // Offers a back request to the focused window; true when the window took it.
    virtual bool RequestBack() = 0;
};

}  // namespace framework
