/*
 * Holds the journal the scripted views share and registers the types that a configuration can
 * name.
 */
#include "tests/monetization/support/TestServices.h"

#include <mutex>

#include "app/TypeRegistration.h"
#include "framework/reflection/ReflectionUtility.h"
#include "monetization/consent/stores/IConsentStatusData.h"
#include "tests/crosspromo/support/ScriptedTargets.h"

namespace monetization_test {

std::vector<std::string>& ViewJournal() {
    // One list for the whole process, which is why the fixture clears it before each test.
    static std::vector<std::string> journal;
    return journal;
}

void EnsureServiceTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
        app::RegisterServiceTypes(registry);
        registry.Register<ViewA, game::IConsentView>("Test.ViewA");
        registry.Register<ViewB, game::IConsentView>("Test.ViewB");
        registry.Register<ViewC, game::IConsentView>("Test.ViewC");
        // Registered without an interface, so the name is known but does not lead to a consent
        // view.
        registry.Register<NotAView>("Test.NotAView");
        registry.Register<FakeDataService, framework::CoreService, framework::IDataService>(
            "Test.DataService");
        crosspromo_test::RegisterScriptedTargets(registry);
        // Sealing ends registration, so new types must be added above this line.
        registry.Seal();
    });
}

}  // namespace monetization_test
