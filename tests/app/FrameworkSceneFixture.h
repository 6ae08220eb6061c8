#pragma once

#include "app/FrameworkBootstrap.h"
#include "app/TypeRegistration.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/SettingsStore.h"
#include "progression/languages/LanguagesPanel.h"
#include "tests/support/EngineFixture.h"

namespace app_test {

// The game's scenes as the executable starts them: every game type registered and the framework
// coming up after the first scene, from a configuration and a service host no earlier test left
// behind, for a player who has started the game before.
class FrameworkSceneFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        framework::ConfigTools::ResetConfigCache();
        framework::Core::Reset();
        game::LanguagesPanel::ResetProcessState();
        game::GameManager::SetAttemptsCounter(1);
    }
    void TearDown() override {
        if (framework::Core::IsInitialized()) {
            framework::Core::Deinitialize();
        }
        framework::Core::Reset();
        EngineFixture::TearDown();
    }
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
        app::InstallFrameworkBootstrap(engine());
    }

    // Past the language list a first launch offers, straight to the play menu.
    static void SkipTheLanguageList() {
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    }
};

}  // namespace app_test
