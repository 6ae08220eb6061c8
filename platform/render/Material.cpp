/*
 * Reads and writes material values through two small templates shared by five maps. Getters never
 * add an entry: an unset name yields a default, so reading does not affect HasProperty. Keywords
 * sit in a set of their own, which HasProperty does not look at.
 */
#include "platform/render/Material.h"

namespace render {
namespace {

// Returns a copy, so the result stays valid after the map changes.
template <class Map>
auto Lookup(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}

// Overwrites in place when the name exists; a std::string key is built only for a new name.
template <class Map, class V>
void Put(Map& map, std::string_view key, V value) {
    auto it = map.find(key);
    if (it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

}  // namespace

Material::Material(std::shared_ptr<const Shader> shader) : shader(std::move(shader)) {}

engine::Color Material::GetColor(std::string_view property) const {
    return Lookup(colors_, property, engine::Color::white());
}
void Material::SetColor(std::string_view property, engine::Color value) {
    Put(colors_, property, value);
}

float Material::GetFloat(std::string_view property) const {
    return Lookup(floats_, property, 0.0f);
}
void Material::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}

// Null means either that the name was never set or that null was stored; HasProperty tells the two
// apart.
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Lookup(textures_, property, nullptr);
}
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Put(textures_, property, std::move(texture));
}

engine::Vector2 Material::GetTextureOffset(std::string_view property) const {
    return Lookup(offsets_, property, engine::Vector2::zero());
}
void Material::SetTextureOffset(std::string_view property, engine::Vector2 offset) {
    Put(offsets_, property, offset);
}

// Unset scale is one rather than zero, which would collapse the texture coordinates to a single
// point.
engine::Vector2 Material::GetTextureScale(std::string_view property) const {
    return Lookup(scales_, property, engine::Vector2::one());
}
void Material::SetTextureScale(std::string_view property, engine::Vector2 scale) {
    Put(scales_, property, scale);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) ||
           textures_.contains(property) || offsets_.contains(property) ||
           scales_.contains(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Finds first and erases by iterator, because erasing a std::set entry directly by string_view
    // needs C++23. An unknown keyword is ignored.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

}  // namespace render
