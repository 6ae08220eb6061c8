#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The key-value data store. Declared only: this program installs no implementation.
class IDataService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Data.IDataService";
};

}  // namespace framework
