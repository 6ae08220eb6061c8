#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;
class GameObject;
class LoadContext;
class Scene;
class Transform;

// Builds objects from their data description, only through the component registry:
//   {"name": "Lamp", "active": true, "tag": "Untagged", "layer": "Default",
//    "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Light", "enabled": true, "range": 10}],
//    "children": [...]}
// or an instance of a template with overrides: {"template": "Cars/Sedan", "position": [...]}.
// Errors throw LoadError with the file, object path, component and field.
class ObjectBuilder {
public:
    ObjectBuilder(Engine& engine, LoadContext& context) : engine_(engine), context_(context) {}

    // Builds one root (`parent` null: a root of `scene`) or child, with its children.
    GameObject* Build(const nlohmann::json& description, Transform* parent, Scene* scene,
                      const std::string& parentPath);

private:
    GameObject* Create(const nlohmann::json& description, Transform* parent, Scene* scene,
                       const std::string& path);
    void ApplyCommon(GameObject& object, const nlohmann::json& description);
    void AddComponents(GameObject& object, const nlohmann::json& components);

    Engine& engine_;
    LoadContext& context_;
};

// Builds a whole template under `parent` (or in the active scene); null with a logged error.
GameObject* BuildTemplate(Engine& engine, const std::string& path, const nlohmann::json& object,
                          Transform* parent, Scene* scene);

}  // namespace engine
