/*
 * Declares the function that adds the audio component to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace audio {

void RegisterAudioTypes(engine::ComponentRegistry& registry);

}  // namespace audio
