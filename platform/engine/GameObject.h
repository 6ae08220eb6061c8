#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;
class Scene;
class Template;

// A named node of a scene: a transform, ordered children (which it owns) and components.
class GameObject final : public Object {
public:
    // Creates an active, empty object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // An active object by name, or by a "/"-separated path from a root, in any loaded scene.
    static GameObject* Find(std::string_view nameOrPath);
    // An object by its "/"-separated path from a root of any loaded scene, active or not.
    static GameObject* FindAtPath(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) {
            layer_ = layer;
            transform_->Changed();
        }
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), typeid(T));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = As<T>(component.get()); typed && !component->pendingDestroy_) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_) {
            if (auto* typed = As<T>(component.get()); typed && !component->pendingDestroy_) {
                result.push_back(typed);
            }
        }
        return result;
    }

    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) {
                result.push_back(component);
            }
            return true;
        });
        return result;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a component of a registered type by its registered name; null when unknown.
    Component* AddComponent(std::string_view typeName);

    // Visits this object and its descendants depth first while `visit` returns true.
    // Inactive subtrees are skipped unless asked for.
    bool VisitHierarchy(bool includeInactive,
                        const std::function<bool(const GameObject&)>& visit) const;

private:
    // A component of a final type is that type exactly: comparing the dynamic type is cheaper
    // than a cast through the hierarchy, and these lookups run every frame.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    friend class Engine;
    friend class Transform;
    friend class ObjectBuilder;
    friend class SceneSystem;
    friend class ObjectCopier;
    friend void Destroy(GameObject*);
    friend void KeepAcrossLoads(GameObject*);
    friend GameObject* BuildTemplate(Engine&, const std::string&, const nlohmann::json&, Transform*,
                                     Scene*);

    explicit GameObject(std::string name);
    // Takes this object out of its parent or scene and hands over its ownership.
    std::unique_ptr<GameObject> Detach();
    void AdoptInto(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    void Attach(std::unique_ptr<Component> component, std::type_index type);

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Deep copy of an object and its children with every registered field; references into the
// copied hierarchy point at the copies. The copy's root is named "<name>(Clone)" unless named.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        std::string name = {});
// A packaged template, loaded by path (see Resources).
GameObject* Instantiate(const Template& source, Transform* parent = nullptr, std::string name = {});

// Destroys at the end of the frame: OnDisable, then OnDestroy, children with their parent.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object (or the root of the given object) to the persistent scene.
void KeepAcrossLoads(GameObject* object);

// Visits every object of every loaded scene, persistent scene first.
void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);

template <class T>
T* FindFirstObject(bool includeInactive = false) {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjects(bool includeInactive = false) {
    std::vector<T*> result;
    ForEachObject(includeInactive, [&](GameObject& object) {
        for (T* component : object.GetComponents<T>()) {
            result.push_back(component);
        }
        return true;
    });
    return result;
}

}  // namespace engine
