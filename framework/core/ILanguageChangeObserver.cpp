/*
 * Clears a dying observer out of the service named by its atomic back-pointer, if there is one.
 */
#include "framework/core/ILanguageChangeObserver.h"

#include "framework/core/ILocalizationService.h"

namespace framework {

ILanguageChangeObserver::~ILanguageChangeObserver() {
    if (ILocalizationService* service = registeredService.load()) {
        service->ForgetILanguageChangeObserver(this);
    }
}

}  // namespace framework
