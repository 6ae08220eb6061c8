#pragma once

#include <optional>

#include "platform/engine/FieldCodec.h"

namespace engine {

// A value that data may give or leave out; a copy keeps whether it was given.
template <class V>
struct FieldCodec<std::optional<V>, void> {
    static void Read(std::optional<V>& value, const nlohmann::json& json, LoadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        V read{};
        FieldCodec<V>::Read(read, json, context);
        value = read;
    }
    static void Copy(std::optional<V>& target, const std::optional<V>& source,
                     CloneContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        V copy{};
        FieldCodec<V>::Copy(copy, *source, context);
        target = copy;
    }
};

}  // namespace engine
