/*
 * Maps layer numbers to names and keeps a list of distinct tags, both starting with built-in
 * entries that a JSON text can add to or, for layers, rename. Load checks each entry and passes it
 * to SetLayerName or AddTag. The static LayerMask functions work on the tables of
 * Engine::Current(), so what they return depends on which engine is current.
 */
#include "platform/engine/TagsAndLayers.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace engine {

TagsAndLayers::TagsAndLayers()
    : tags_{"Untagged",   "Respawn", "Finish",        "EditorOnly",
            "MainCamera", "Player",  "GameController"} {
    // Layer 3 and those from 6 up get no name here, and NameToLayer passes over them.
    layers_[0] = "Default";
    layers_[1] = "TransparentFX";
    layers_[2] = "Ignore Raycast";
    layers_[4] = "Water";
    layers_[5] = "UI";
}

// Entries take effect as they are read, layers before tags. A throw at a bad tag therefore leaves
// the layers and the tags before it in place.
void TagsAndLayers::Load(const std::string& text, const std::string& label) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(label + ": " + e.what());
    }
    if (!json.is_object()) {
        throw std::runtime_error(label + ": expected an object");
    }
    if (auto it = json.find("layers"); it != json.end()) {
        if (!it->is_object()) {
            throw std::runtime_error(label + ": \"layers\" must map names to numbers");
        }
        for (const auto& [name, value] : it->items()) {
            // The type is tested first, because get<int> on a string would throw the JSON
            // library's own exception, without the label.
            if (!value.is_number_integer() || value.get<int>() < 0 ||
                value.get<int>() >= kLayerCount) {
                throw std::runtime_error(label + ": layer \"" + name + "\" needs a number 0-31");
            }
            SetLayerName(value.get<int>(), name);
        }
    }
    if (auto it = json.find("tags"); it != json.end()) {
        if (!it->is_array()) {
            throw std::runtime_error(label + ": \"tags\" must be a list of names");
        }
        for (const auto& tag : *it) {
            if (!tag.is_string()) {
                throw std::runtime_error(label + ": every tag must be a string");
            }
            AddTag(tag.get<std::string>());
        }
    }
}

int TagsAndLayers::NameToLayer(std::string_view name) const {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Without the empty test, an empty name would match the first unnamed layer. If two layers
        // share a name, the lower number is returned.
        if (!layers_[layer].empty() && layers_[layer] == name) {
            return layer;
        }
    }
    return -1;
}

const std::string& TagsAndLayers::LayerToName(int layer) const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layers_[layer] : none;
}

void TagsAndLayers::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) {
        layers_[layer] = std::move(name);
    }
}

bool TagsAndLayers::HasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void TagsAndLayers::AddTag(std::string tag) {
    if (!HasTag(tag)) {
        tags_.push_back(std::move(tag));
    }
}

int LayerMask::NameToLayer(std::string_view name) {
    return Engine::Current().tagsAndLayers().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Engine::Current().tagsAndLayers().LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Water" (4) and "UI" (5) give 16 | 32 = 48. An unknown name adds no bit.
            mask |= 1 << layer;
        }
    }
    return mask;
}

}  // namespace engine
