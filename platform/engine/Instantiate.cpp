/*
 * Makes new object hierarchies, by cloning a live one or by building a packaged template, under a
 * parent or as a root of the scene used for new objects. To clone, CopyStructure recurses through
 * the original and fills context_ (original to copy) and components_ (pairs still to finish); Copy
 * then runs the registered field copiers over those pairs. Templates go to BuildTemplate, which
 * works from data instead of a live object.
 */
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"

namespace engine {

// The copy is made in two passes: first every object and component, then every field, so that
// a reference to anything inside the copied hierarchy can move to its copy.
class ObjectCopier {
public:
    explicit ObjectCopier(Engine& engine) : context_(engine.registry()) {}

    GameObject* Copy(const GameObject& original, GameObject* parent, Scene& scene) {
        GameObject* copy = CopyStructure(original, parent, scene);
        for (auto& [source, target] : components_) {
            const ComponentInfo* info = source->info();
            void* targetSelf = info->self(*target);
            void* sourceSelf = info->self(const_cast<Component&>(*source));
            for (const FieldDescriptor& field : info->fields.fields) {
                field.copy(targetSelf, sourceSelf, context_);
            }
        }
        return copy;
    }

private:
    GameObject* CopyStructure(const GameObject& original, GameObject* parent, Scene& scene) {
        // The constructor is private, so std::make_unique cannot call it; this class can, as a
        // friend.
        std::unique_ptr<GameObject> owned(new GameObject(original.name()));
        GameObject* copy = owned.get();
        copy->SetTag(original.tag());
        copy->SetLayer(original.layer());
        copy->activeSelf_ = original.activeSelf();
        // Appends after the existing siblings: under a parent with 3 children the copy gets index
        // 3.
        int index =
            parent != nullptr ? static_cast<int>(parent->children().size()) : scene.rootCount();
        copy->AdoptInto(std::move(owned), parent, &scene, index);
        copy->RefreshActiveInHierarchy();
        const Transform& from = original.transform();
        // Local values keep each child placed the same way relative to its copied parent.
        copy->transform().SetLocalPosition(from.localPosition());
        copy->transform().SetLocalRotation(from.localRotation());
        copy->transform().SetLocalScale(from.localScale());
        context_.Map(&original, copy);
        // The transform is an Object of its own and the loop below skips it, so references to it
        // need their own entry.
        context_.Map(&original.transform(), &copy->transform());

        for (const auto& component : original.components()) {
            if (component.get() == &original.transform()) {
                continue;
            }
            const ComponentInfo* info = component->info();
            // Skipped without a map entry, so Remap on a pointer to this component gives back the
            // original.
            if (info == nullptr || !info->create) {
                Console::LogError("Instantiate: a component of an unregistered type was not copied",
                                  &original);
                continue;
            }
            std::unique_ptr<Component> created = info->create();
            Component* target = created.get();
            if (auto* behaviour = dynamic_cast<Behaviour*>(target)) {
                behaviour->enabled_ = static_cast<const Behaviour&>(*component).enabled();
            }
            copy->Attach(std::move(created), info->type);
            context_.Map(component.get(), target);
            components_.emplace_back(component.get(), target);
        }
        for (const auto& child : original.children()) {
            CopyStructure(*child, copy, scene);
        }
        return copy;
    }

    CloneContext context_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

GameObject* Instantiate(const GameObject& original, Transform* parent, std::string name) {
    Engine& engine = Engine::Current();
    GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    Scene& scene =
        parentObject != nullptr ? *parentObject->scene() : engine.scenes().SceneForNewObjects();
    GameObject* copy = nullptr;
    {
        // Declared before the copier and destroyed after it at the closing brace, so copying,
        // naming and placing all happen while the batch is open.
        LifecycleBatch batch(engine);
        ObjectCopier copier(engine);
        copy = copier.Copy(original, parentObject, scene);
        copy->SetName(name.empty() ? original.name() + "(Clone)" : std::move(name));
        // CopyStructure gave the root its local pose, which is relative to the original's parent.
        // Without a parent the world pose is needed: an original at x = 1 under an unrotated,
        // unscaled parent at x = 10 is copied to x = 11. The scale stays the local one.
        if (parentObject == nullptr) {
            copy->transform().SetPosition(original.transform().position());
            copy->transform().SetRotation(original.transform().rotation());
        }
    }
    return copy;
}

// An empty name keeps the one the template build gave, with no "(Clone)" suffix. Returns null when
// the build failed.
GameObject* Instantiate(const Template& source, Transform* parent, std::string name) {
    Engine& engine = Engine::Current();
    GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    Scene& scene =
        parentObject != nullptr ? *parentObject->scene() : engine.scenes().SceneForNewObjects();
    GameObject* root = BuildTemplate(engine, source.path(), source.object(), parent, &scene);
    if (root != nullptr && !name.empty()) {
        root->SetName(std::move(name));
    }
    return root;
}

}  // namespace engine
