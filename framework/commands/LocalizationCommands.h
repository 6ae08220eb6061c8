#pragma once

#include "framework/commands/CommandParams.h"

namespace framework {

// Asks the localization service to switch language; without one it warns and does nothing.
class LocalizationCommands {
public:
    static void SetActiveLanguage(const LanguageParam& parameter);
};

// The older name of LocalizationCommands.
class LocaleCommands {
public:
    static void SetActiveLanguage(const LanguageParam& parameter);
};

}  // namespace framework
