#pragma once

#include "app/FrameworkBootstrap.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/Engine.h"

namespace run_test {

// The framework as the game starts it: after the engine's first scene, so the scene's labels
// show their translations. Tests that read labels start it; every fixture stops it.
struct FrameworkSession {
    static void StartAfterFirstScene(engine::Engine& engine) {
        Stop();
        framework::ThreadUtility::SetMainThreadId();
        app::InstallFrameworkBootstrap(engine);
    }
    static void Stop() {
        if (framework::Core::IsInitialized()) {
            framework::Core::Deinitialize();
        }
        framework::Core::Reset();
        framework::ConfigTools::ResetConfigCache();
    }
};

}  // namespace run_test
