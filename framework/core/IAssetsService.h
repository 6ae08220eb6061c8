#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The assets service as the framework sees it; the assets library implements it.
class IAssetsService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Assets.IAssetsService";
};

}  // namespace framework
