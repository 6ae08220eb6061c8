/*
 * Lists the libraries' registration calls in two functions, one for the engine's component
 * registry and one for the framework's type registry.
 */
#include "app/TypeRegistration.h"

#include "content/ContentRegistration.h"
#include "crosspromo/CrossPromoRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "gameplay/GameplayRegistration.h"
#include "monetization/MonetizationRegistration.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderRegistration.h"
#include "platform/ui/UiRegistration.h"
#include "progression/ProgressionRegistration.h"

namespace app {

// A library with new component types needs its call added here; `main` runs this before it loads
// the scene.
void RegisterAllTypes(engine::ComponentRegistry& registry) {
    physics::RegisterPhysicsTypes(registry);
    audio::RegisterAudioTypes(registry);
    render::RegisterRenderTypes(registry);
    game::RegisterGameplayTypes(registry);
    ui::RegisterUiTypes(registry);
    content::RegisterContentComponents(registry);
    game::RegisterProgressionTypes(registry);
    game::RegisterMonetizationTypes(registry);
}

// Content and monetization appear in both functions through different calls: their components go
// to the engine, their services here. `InstallFrameworkBootstrap` seals the registry right after
// this returns.
void RegisterServiceTypes(framework::TypeRegistry& registry) {
    framework::RegisterFrameworkTypes(registry);
    content::RegisterContentTypes(registry);
    game::RegisterMonetizationServiceTypes(registry);
    game::RegisterCrossPromoServiceTypes(registry);
}

}  // namespace app
