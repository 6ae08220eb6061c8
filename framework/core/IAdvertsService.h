#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The adverts service. Declared only: this program installs no implementation.
class IAdvertsService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Adverts.IAdvertsService";
};

}  // namespace framework
