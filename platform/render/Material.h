/*
 * Holds material values by property name; the main colour and main texture shorthands forward to
 * the named accessors under fixed names. Offset and scale are stored apart from the texture, so
 * replacing a texture leaves them as they were. Setters notify nobody: a reader sees a new value
 * when it next asks.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace render {

// Declarations are enough here, since the class only holds shared pointers to these types.
class Shader;
class Texture;

// A shader with its property values: colours, floats, textures with offsets, and keywords that
// pick a shader variant. Copying a material makes an independent instance.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader = nullptr);

    std::string name;
    // Copies of a material point at the same shader, which is const here; assigning another one
    // affects only this copy.
    std::shared_ptr<const Shader> shader;

    // "_Color".
    engine::Color color() const { return GetColor("_Color"); }
    void SetColor(engine::Color value) { SetColor("_Color", value); }
    engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, engine::Color value);

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    engine::Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(engine::Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    engine::Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, engine::Vector2 offset);
    // How many times the texture repeats across the mesh's coordinates (1, 1 by default).
    engine::Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(engine::Vector2 scale) { SetTextureScale("_MainTex", scale); }
    engine::Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, engine::Vector2 scale);

    // True once any value was set under that name.
    bool HasProperty(std::string_view property) const;

    // Enabling a keyword twice has no further effect, so a single DisableKeyword turns it off.
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // A live view in sorted order: it follows later keyword changes and must not outlive the
    // material.
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

private:
    // The std::less<> comparator lets these containers be searched with a string_view without
    // building a std::string.
    std::map<std::string, engine::Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    // Copying a material copies the pointers, so both copies use the same texture objects.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    // Offsets and scales use the texture's property name as key, and may be set before or without
    // a texture.
    std::map<std::string, engine::Vector2, std::less<>> offsets_;
    std::map<std::string, engine::Vector2, std::less<>> scales_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace render
