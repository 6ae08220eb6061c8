/*
 * Passes a language change on to whichever localization service Core holds at the time of the
 * call; the older entry point logs a warning on each call and then takes the same path, so both
 * have the same effect.
 */
#include "framework/commands/LocalizationCommands.h"

#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/logging/Log.h"

namespace framework {

void LocalizationCommands::SetActiveLanguage(const LanguageParam& parameter) {
    ILocalizationService* localization = Core::Localization();
    if (localization == nullptr) {
        Log::WarningFormat("{0}.{1}: no localization service is installed; '{2}' is not set.",
                           "LocalizationCommands", "SetActiveLanguage", parameter.language);
        return;
    }
    localization->SetActiveLanguage(parameter.language);
}

void LocaleCommands::SetActiveLanguage(const LanguageParam& parameter) {
    Log::Warning(
        "LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands "
        "instead.");
    LocalizationCommands::SetActiveLanguage(parameter);
}

}  // namespace framework
