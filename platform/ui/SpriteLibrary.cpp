/*
 * Reads the sprite borders once, at construction, into a map that Border then searches; textures
 * are not kept here but requested from Texture2D on each call. Bad data is logged and leaves the
 * sprites concerned without borders.
 */
#include "platform/ui/SpriteLibrary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Console.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/Resources.h"
#include "platform/render/Texture2D.h"

namespace ui {

SpriteLibrary::SpriteLibrary(engine::Engine& engine) {
    const auto file = engine.resources().assetsDir() / "sprites.json";
    std::ifstream in(file);
    // The file is optional: without it every sprite has zero borders and nothing is logged.
    if (!in) {
        return;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Console::LogError(file.string() + " is not a JSON object; sprites have no borders");
        return;
    }
    for (const auto& [name, entry] : json.items()) {
        // Calling value() on anything but an object throws, so other entries become null and fail
        // the array check below.
        const nlohmann::json border = entry.is_object() ? entry.value("border", nlohmann::json())
                                                        : nlohmann::json();
        if (!border.is_array() || border.size() != 4 || !border[0].is_number() ||
            !border[1].is_number() || !border[2].is_number() || !border[3].is_number()) {
            engine::Console::LogError(file.string() + ": sprite '" + name +
                                      "' needs \"border\": [left, bottom, right, top]");
            // Only this sprite is skipped; the rest of the file still loads.
            continue;
        }
        borders_[name] = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(),
                          border[3].get<float>()};
    }
}

SpriteLibrary& SpriteLibrary::Current() {
    return engine::EngineLocal<SpriteLibrary>::Get();
}

std::shared_ptr<render::Texture2D> SpriteLibrary::Texture(std::string_view sprite) {
    return render::Texture2D::Load(sprite);
}

engine::Vector4 SpriteLibrary::Border(std::string_view sprite) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = borders_.find(sprite);
    return it != borders_.end() ? it->second : engine::Vector4{0, 0, 0, 0};
}

}  // namespace ui
