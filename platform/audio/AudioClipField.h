/*
 * Turns a scene's clip reference into a shared clip and carries it over on cloning: JSON null
 * means no clip, a string goes through AudioClip::Load, and any other value or a failed load is
 * reported to the context.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/FieldCodec.h"

// Scene data names a clip by its file in assets/sounds ("flag" is sounds/flag.wav).
template <>
struct engine::FieldCodec<std::shared_ptr<const audio::AudioClip>> {
    static void Read(std::shared_ptr<const audio::AudioClip>& value, const nlohmann::json& json,
                     LoadContext& context) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        if (!json.is_string()) {
            context.Fail("expected the name of a clip in sounds/");
        }
        value = audio::AudioClip::Load(json.get<std::string>());
        if (value == nullptr) {
            context.Fail("no usable clip sounds/" + json.get<std::string>() + ".wav");
        }
    }
    static void Copy(std::shared_ptr<const audio::AudioClip>& target,
                     const std::shared_ptr<const audio::AudioClip>& source, CloneContext&) {
        // Clones share one const clip, so only the pointer is copied, not the samples.
        target = source;
    }
};
