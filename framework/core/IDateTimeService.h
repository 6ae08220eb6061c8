#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The date-time service. Declared only: this program installs no implementation.
class IDateTimeService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.DateTime.IDateTimeService";
};

}  // namespace framework
