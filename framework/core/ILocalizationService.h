#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The localization service as the framework sees it; the localization library implements it.
class ILocalizationService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Localization.ILocalizationService";
};

}  // namespace framework
