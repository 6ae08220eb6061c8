/*
 * Builds the tree of game objects and keeps ownership, scene membership and active state
 * consistent across it. A parent owns its children and a scene owns its roots; Detach takes an
 * object out of its owner's list and AdoptInto puts it into another. Active state is cached in
 * each object and recomputed downwards from the one that changed. Searches by plain name, tag or
 * rooted path share one walk that visits a parent before its children and stops once the visitor
 * returns false. Destroy only marks and queues; the deletion is left to the engine.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"

namespace engine {

// The transform is wired up by hand instead of through Attach, so the engine gets no
// ComponentAttached call for it, and awoken_ is set here.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    // The parameter `name` hides the method and has already been moved from, hence this->name().
    transform->SetName(this->name());
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    // Popping one at a time fixes the order, which clearing the container would not promise. The
    // transform was added first, so it outlives the components added after it.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        GameObject& parentObject = parent->gameObject();
        raw->AdoptInto(std::move(object), &parentObject, parentObject.scene_,
                       static_cast<int>(parentObject.children_.size()));
    } else {
        Scene& scene = engine.scenes().SceneForNewObjects();
        raw->AdoptInto(std::move(object), nullptr, &scene, scene.rootCount());
    }
    // Has to follow AdoptInto, because the result depends on the parent: an object created under
    // an inactive parent starts out inactive in the hierarchy.
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Expects an object that is in no list, either new or just detached, and a scene that is not null
// when there is no parent. It does not refresh the active state; a caller that changes the parent
// has to.
void GameObject::AdoptInto(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene,
                           int index) {
    parent_ = parent;
    auto& siblings = parent != nullptr ? parent->children_ : scene->roots_;
    // Out-of-range positions are pulled in: with 3 siblings, -1 becomes 0 and 9 becomes 3, which
    // appends.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    SetSceneRecursive(scene);
    if (transform_->heard_ && parent != nullptr) {
        parent->transform_->MarkHeard();
    }
}

// Each object stores its own scene pointer, so moving a tree has to update all of its descendants.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

// Hands sole ownership to the caller; dropping the result destroys the object and its children.
// The object must be in its owner's list, as the search result is used unchecked. scene_ keeps its
// old value until AdoptInto sets it.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& owned) { return owned.get() == this; });
    // Moved out before the erase, which would otherwise destroy the object along with its list
    // entry.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

// Reads the parent's cached value, so that must be up to date first; the recursion ensures it by
// setting each object before its children.
void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (auto& child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // The engine is told only when the effective state changes: switching an object under an
    // inactive parent alters activeSelf_ but triggers neither call below.
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    // Deactivation calls OnDisable while the objects still read as active, as callers expect.
    if (wasActive && !active) {
        Engine::Current().HierarchyDeactivated(*this);
    }
    RefreshActiveInHierarchy();
    // Runs after the refresh, so the whole subtree already has its new state when the engine
    // handles the activation.
    if (!wasActive && activeInHierarchy_) {
        Engine::Current().HierarchyActivated(*this);
    }
}

// Owner, name, registry info and list entry are all set before ComponentAttached, so the engine
// receives a component that is fully linked to its object.
void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& raw = *component;
    raw.gameObject_ = this;
    raw.SetName(name());
    Engine& engine = Engine::Current();
    raw.info_ = engine.registry().Find(type);
    components_.push_back(std::move(component));
    engine.ComponentAttached(raw);
}

// Returns null for an unknown type name or a type registered without a create function.
Component* GameObject::AddComponent(std::string_view typeName) {
    Engine& engine = Engine::Current();
    const ComponentInfo* info = engine.registry().Find(typeName);
    if (info == nullptr || !info->create) {
        return nullptr;
    }
    std::unique_ptr<Component> component = info->create();
    Component* raw = component.get();
    Attach(std::move(component), info->type);
    return raw;
}

// Returns false only if the visitor asked to stop. Skipping an inactive object returns true, so
// its siblings are still visited, and it skips the whole subtree, since nothing below an inactive
// object is active.
bool GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    // Goes by index and rereads the size on each step, so the loop stays valid if the visitor adds
    // children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->VisitHierarchy(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : Engine::Current().scenes().loadedScenesPersistentFirst()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            bool more = root->VisitHierarchy(includeInactive, [&](const GameObject& object) {
                return visit(const_cast<GameObject&>(object));
            });
            if (!more) {
                return;
            }
        }
    }
}

// Finds active objects only. A plain name matches at any depth. With a slash, the first part must
// name a root: "/Level/Door" looks for "Door" below a root called "Level", and goes on to the next
// root of that name if the first has no active match.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (Scene* scene : Engine::Current().scenes().loadedScenesPersistentFirst()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->name() != rootName || !root->activeInHierarchy()) {
                    continue;
                }
                Transform* found = root->transform().Find(path.substr(slash + 1));
                if (found != nullptr && found->gameObject().activeInHierarchy()) {
                    return &found->gameObject();
                }
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (object.name() == nameOrPath) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

// Unlike Find, this includes inactive objects, matches a name without a slash against roots only,
// and does not strip a leading slash.
GameObject* GameObject::FindAtPath(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    ForEachObject(true, [&](GameObject& object) {
        // Returning true here passes over this object but lets the walk go on.
        if (object.parent() != nullptr || object.name() != rootName) {
            return true;
        }
        if (slash == std::string_view::npos) {
            found = &object;
        } else if (Transform* child = object.transform().Find(path.substr(slash + 1))) {
            found = &child->gameObject();
        }
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

void Destroy(GameObject* object) {
    // The flag keeps an object from being queued twice, so repeated calls do nothing more.
    if (object == nullptr || object->pendingDestroy_) {
        return;
    }
    object->pendingDestroy_ = true;
    Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component == nullptr || component->pendingDestroy_) {
        return;
    }
    // The game object holds a raw pointer to its transform and uses it without checks, so the
    // transform must live as long as the object.
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Console::LogError("a transform cannot be destroyed; destroy its game object instead",
                          component);
        return;
    }
    component->pendingDestroy_ = true;
    Engine::Current().QueueDestroy(component);
}

void KeepAcrossLoads(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // Scenes own only roots, so the whole tree moves even when a child was passed in.
    GameObject* root = object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    Scene& persistent = Engine::Current().scenes().persistentScene();
    if (root->scene() == &persistent) {
        return;
    }
    // No active-state refresh is needed after this pair: the root has no parent before or after,
    // so its effective state stays the same.
    std::unique_ptr<GameObject> owned = root->Detach();
    root->AdoptInto(std::move(owned), nullptr, &persistent, persistent.rootCount());
}

}  // namespace engine
