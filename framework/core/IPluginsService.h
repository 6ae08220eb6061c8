#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The native plug-in bundle. Declared only: this program installs no implementation.
class IPluginsService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Plugins.IPluginsService";
};

}  // namespace framework
