#pragma once

#include <string>

#include "framework/core/ICoreService.h"

namespace framework {

// The localization service as the framework sees it; the localization library implements it.
class ILocalizationService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Localization.ILocalizationService";

    // Switches to the configured language of that name.
    virtual void SetActiveLanguage(const std::string& languageName) = 0;
};

}  // namespace framework
