#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's layer names (32 layers) and tags. Built-ins are always there; the project file
// "project.json" in the assets adds its own: {"layers": {"Car": 8}, "tags": ["hitPointAdded"]}.
class TagsAndLayers {
public:
    static constexpr int kLayerCount = 32;

    TagsAndLayers();

    // Throws std::runtime_error naming `label` for malformed data.
    void Load(const std::string& json, const std::string& label);

    int NameToLayer(std::string_view name) const;  // -1 when unknown
    const std::string& LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);

    bool HasTag(std::string_view tag) const;
    void AddTag(std::string tag);

private:
    std::array<std::string, kLayerCount> layers_;
    std::vector<std::string> tags_;
};

// Layer look-ups for game code.
struct LayerMask {
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
