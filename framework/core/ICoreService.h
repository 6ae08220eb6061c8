#pragma once

#include "framework/core/ICoreServiceBase.h"

namespace framework {

// Every service class and service interface the host discovers derives from this. The base is
// virtual so that a class may implement its service interface and a service base class at once.
class ICoreService : public virtual ICoreServiceBase {
public:
    static constexpr const char* FullName = "Tessaron.Core.ICoreService";
};

}  // namespace framework
