#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentInfo;

// Something attached to a game object. Plain components only hold data; behaviours (see
// Behaviour.h) receive the lifecycle callbacks.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

    // The registration this component was created from (null for types never registered).
    const ComponentInfo* info() const { return info_; }

protected:
    Component();

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class Behaviour;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend void Destroy(Component*);

    GameObject* gameObject_ = nullptr;
    const ComponentInfo* info_ = nullptr;
    bool awoken_ = false;
    bool pendingDestroy_ = false;
};

}  // namespace engine
