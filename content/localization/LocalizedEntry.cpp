/*
 * Resolves one entry to the text to show: the raw string as stored, or the key looked up through
 * the localization service.
 */
#include "content/localization/LocalizedEntry.h"

#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"

namespace content {

// Picks the member to fill by `isKey`; the other one stays empty.
LocalizedEntry::LocalizedEntry(std::string text, bool isKey) : isValueLocalizedStringKey(isKey) {
    (isKey ? localizedStringKey : rawString) = std::move(text);
}

std::string LocalizedEntry::GetTranslatedString() const {
    if (!isValueLocalizedStringKey) {
        return rawString;
    }
    framework::ILocalizationService* service = framework::Core::Localization();
    if (service == nullptr) {
        return localizedStringKey;
    }
    std::string value;
    service->TryGetString(localizedStringKey, value);
    return value;
}

}  // namespace content
