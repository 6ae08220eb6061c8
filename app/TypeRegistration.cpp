#include "app/TypeRegistration.h"

#include "gameplay/GameplayRegistration.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/RenderRegistration.h"

namespace app {

void RegisterAllTypes(engine::ComponentRegistry& registry) {
    audio::RegisterAudioTypes(registry);
    render::RegisterRenderTypes(registry);
    game::RegisterGameplayTypes(registry);
}

}  // namespace app
