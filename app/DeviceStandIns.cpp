#include "app/DeviceStandIns.h"

#include "monetization/identity/SystemLocaleProvider.h"
#include "platform/engine/Engine.h"
#include "platform/native/standins/JavaStandIns.h"

namespace app {

bool InstallDeviceStandIns(engine::Engine& engine, const std::filesystem::path& script,
                           std::string& error) {
    native::JavaStandIns::Define();
    // A missing script still counts as success, but one that fails to apply returns before the
    // locale hook is added.
    if (std::filesystem::exists(script) && !native::JavaStandIns::ApplyScriptFile(script, error)) {
        return false;
    }
    engine.AddLoadHook(engine::LoadHookTime::BeforeFirstScene,
                       [] { game::SystemLocaleProvider::Initialize(); });
    return true;
}

}  // namespace app
