/*
 * Fills and seals the type registry at install time, then boots the framework from a load hook and
 * prints how that went.
 */
#include "app/FrameworkBootstrap.h"

#include <cstdio>
#include <memory>

#include "app/TypeRegistration.h"
#include "framework/core/Core.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/Engine.h"

namespace app {

namespace {

void Report(const char* outcome) {
    std::fprintf(stderr, "airtime: framework %s\n", outcome);
}

}  // namespace

void InstallFrameworkBootstrap(engine::Engine& engine) {
    framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    // A sealed registry was filled by an earlier call in this process, so a later engine gets just
    // the hook.
    if (!registry.IsSealed()) {
        RegisterServiceTypes(registry);
        registry.Seal();
    }
    engine.AddLoadHook(engine::LoadHookTime::AfterFirstScene, [] {
        framework::ThreadUtility::SetMainThreadId();
        // Asynchronous services may finish frames later; the line is written when they do.
        auto reported = std::make_shared<bool>(false);
        // Both handlers share one flag on the heap, since they may run after this hook has
        // returned; whichever fires first prints.
        auto once = [reported](const char* outcome) {
            return [reported, outcome] {
                if (!*reported) {
                    *reported = true;
                    Report(outcome);
                }
            };
        };
        // Subscribed before `Bootstrap`, so an outcome raised inside that call is still reported.
        framework::Core::InitializationSucceeded().Subscribe(once("started"));
        framework::Core::InitializationFailed().Subscribe(once("failed to start"));
        framework::Core::Bootstrap();
        if (!framework::Core::IsInitialized() && !framework::Core::IsInitializing() && !*reported) {
            once("not started: \"servicesFacade\" leaves it to the game")();
        }
    });
}

}  // namespace app
