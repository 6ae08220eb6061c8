/*
 * Turns JSON descriptions into live objects, checking keys, tags, layers, component types and
 * fields along the way. Build handles one object and recurses into its children; Create makes the
 * object itself, or expands a template through a nested builder, and then applies the settings and
 * components given in the description. The shared LoadContext is moved along before values are
 * read, so that Fail can name the right place. BuildTemplate wraps this for a whole template: it
 * runs the deferred references last and turns a LoadError into a logged message and a null result.
 */
#include "platform/engine/ObjectBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TagsAndLayers.h"

namespace engine {
namespace {

// Build rejects keys that are not listed here, so a new setting must be added to this list as well
// as to the code that reads it.
constexpr const char* kObjectKeys[] = {"name",     "active", "tag",        "layer",    "position",
                                       "rotation", "scale",  "components", "children", "template"};

bool IsObjectKey(const std::string& key) {
    for (const char* known : kObjectKeys) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

std::string JoinPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

// An empty parentPath marks a root of the file, which is registered for reference paths; `parent`
// may still be set then, as for a template placed under another object.
GameObject* ObjectBuilder::Build(const nlohmann::json& description, Transform* parent, Scene* scene,
                                 const std::string& parentPath) {
    if (!description.is_object()) {
        // The object's own name is not known yet, so the error points at its parent.
        context_.SetObjectPath(parentPath);
        context_.Fail("expected an object description");
    }
    std::string name = "GameObject";
    if (auto it = description.find("name"); it != description.end()) {
        if (!it->is_string()) {
            context_.SetObjectPath(parentPath);
            context_.Fail("\"name\" must be a string");
        }
        name = it->get<std::string>();
    }
    std::string path = JoinPath(parentPath, name);
    context_.SetObjectPath(path);
    context_.SetComponent("");
    context_.SetField("");
    for (const auto& [key, value] : description.items()) {
        if (!IsObjectKey(key)) {
            context_.Fail("unknown key \"" + key + "\"");
        }
    }
    GameObject* object = Create(description, parent, scene, path);
    if (parentPath.empty()) {
        context_.AddRoot(name, object);
    }
    if (auto it = description.find("children"); it != description.end()) {
        if (!it->is_array()) {
            context_.Fail("\"children\" must be a list");
        }
        // Children are built after their parent is complete, and for a template instance they come
        // after the template's own children.
        for (const auto& child : *it) {
            Build(child, &object->transform(), scene, path);
        }
    }
    return object;
}

GameObject* ObjectBuilder::Create(const nlohmann::json& description, Transform* parent,
                                  Scene* scene, const std::string& path) {
    GameObject* object = nullptr;
    if (auto it = description.find("template"); it != description.end()) {
        if (!it->is_string()) {
            context_.Fail("\"template\" must be a path");
        }
        auto source = engine_.resources().ReadTemplate(it->get<std::string>());
        if (!source) {
            context_.Fail("template '" + it->get<std::string>() + "' could not be loaded");
        }
        // A template gets its own context, so its errors name its own file and its reference paths
        // start at its own root, not at a root of the outer file.
        LoadContext inner(context_.registry(), source->path());
        ObjectBuilder builder(engine_, inner);
        object = builder.Build(source->object(), parent, scene, "");
        // The inner context ends with this branch, so its references must be resolved here.
        inner.RunDeferred();
        context_.SetObjectPath(path);
        if (auto name = description.find("name"); name != description.end()) {
            object->SetName(name->get<std::string>());
            // The transform is an Object with a name of its own, kept equal to the object's.
            object->transform().SetName(object->name());
        }
    } else {
        // Takes the last part of the path: "Road/Lamp" gives "Lamp". For a root, rfind returns
        // npos and npos + 1 wraps to 0, which keeps the whole string.
        std::unique_ptr<GameObject> owned(new GameObject(path.substr(path.rfind('/') + 1)));
        object = owned.get();
        GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
        // New objects go after their existing siblings. Without a parent, `scene` must not be
        // null.
        int index = parentObject != nullptr ? static_cast<int>(parentObject->children().size())
                                            : scene->rootCount();
        object->AdoptInto(std::move(owned), parentObject, scene, index);
    }
    // Runs for template instances too, where the description acts as overrides: keys that are
    // absent leave the template's values alone, and listed components are added to those the
    // template already has.
    ApplyCommon(*object, description);
    if (auto it = description.find("components"); it != description.end()) {
        AddComponents(*object, *it);
    }
    return object;
}

void ObjectBuilder::ApplyCommon(GameObject& object, const nlohmann::json& description) {
    if (auto it = description.find("active"); it != description.end()) {
        bool active = false;
        context_.SetField("active");
        FieldCodec<bool>::Read(active, *it, context_);
        object.activeSelf_ = active;
    }
    // Needed even without an "active" key, since the object may have been placed under an inactive
    // parent.
    object.RefreshActiveInHierarchy();
    if (auto it = description.find("tag"); it != description.end()) {
        context_.SetField("tag");
        std::string tag;
        FieldCodec<std::string>::Read(tag, *it, context_);
        if (!engine_.tagsAndLayers().HasTag(tag)) {
            context_.Fail("unknown tag '" + tag + "' (tags are declared in project.json)");
        }
        object.SetTag(tag);
    }
    if (auto it = description.find("layer"); it != description.end()) {
        context_.SetField("layer");
        // Stays -1 for any other JSON type, so a value such as 2.5 or true fails the range check
        // below.
        int layer = -1;
        if (it->is_string()) {
            layer = engine_.tagsAndLayers().NameToLayer(it->get<std::string>());
        } else if (it->is_number_integer()) {
            layer = it->get<int>();
        }
        if (layer < 0 || layer >= TagsAndLayers::kLayerCount) {
            context_.Fail("unknown layer " + it->dump());
        }
        object.SetLayer(layer);
    }
    Transform& transform = object.transform();
    if (auto it = description.find("position"); it != description.end()) {
        context_.SetField("position");
        Vector3 position;
        FieldCodec<Vector3>::Read(position, *it, context_);
        transform.SetLocalPosition(position);
    }
    if (auto it = description.find("rotation"); it != description.end()) {
        context_.SetField("rotation");
        Quaternion rotation;
        FieldCodec<Quaternion>::Read(rotation, *it, context_);
        transform.SetLocalRotation(rotation);
    }
    if (auto it = description.find("scale"); it != description.end()) {
        context_.SetField("scale");
        Vector3 scale;
        FieldCodec<Vector3>::Read(scale, *it, context_);
        transform.SetLocalScale(scale);
    }
    // Otherwise a later error on this object would still name the last setting read here.
    context_.SetField("");
}

void ObjectBuilder::AddComponents(GameObject& object, const nlohmann::json& components) {
    if (!components.is_array()) {
        context_.Fail("\"components\" must be a list");
    }
    for (const auto& description : components) {
        // Cleared for each entry, so a malformed one is not reported under the previous
        // component's name.
        context_.SetComponent("");
        context_.SetField("");
        // The order matters: contains needs an object to be useful, and operator[] on a const json
        // requires the key to exist.
        if (!description.is_object() || !description.contains("type") ||
            !description["type"].is_string()) {
            context_.Fail("every component needs a \"type\"");
        }
        const std::string& type = description["type"].get_ref<const std::string&>();
        context_.SetComponent(type);
        const ComponentInfo* info = context_.registry().Find(type);
        if (info == nullptr) {
            context_.Fail("unknown component type");
        }
        if (!info->create) {
            context_.Fail("this component type cannot be created from data");
        }
        std::unique_ptr<Component> created = info->create();
        Component& component = *created;
        // Attached before its fields are read. The reference stays valid because only ownership
        // moves, not the component.
        object.Attach(std::move(created), info->type);
        void* self = info->self(component);
        for (const auto& [key, value] : description.items()) {
            if (key == "type") {
                continue;
            }
            context_.SetField(key);
            // Handled apart from the registered fields, and an error on a component that is not a
            // Behaviour.
            if (key == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(&component);
                bool enabled = true;
                FieldCodec<bool>::Read(enabled, value, context_);
                if (behaviour == nullptr) {
                    context_.Fail("only behaviours have an enabled flag");
                }
                behaviour->enabled_ = enabled;
                continue;
            }
            const FieldDescriptor* field = info->fields.Find(key);
            if (field == nullptr) {
                // A misspelled field stops the build instead of being silently ignored.
                context_.Fail("unknown field");
            }
            field->read(self, value, context_);
        }
    }
    context_.SetComponent("");
    context_.SetField("");
}

// With neither parent nor scene, the scene for new objects is used. Only LoadError is caught here;
// other exceptions reach the caller.
GameObject* BuildTemplate(Engine& engine, const std::string& path, const nlohmann::json& object,
                          Transform* parent, Scene* scene) {
    if (parent == nullptr && scene == nullptr) {
        scene = &engine.scenes().SceneForNewObjects();
    }
    LoadContext context(engine.registry(), path);
    ObjectBuilder builder(engine, context);
    LifecycleBatch batch(engine);
    GameObject* root = nullptr;
    try {
        root = builder.Build(object, parent, scene, "");
        // The whole tree exists now, so a reference can point to an object described later in the
        // file.
        context.RunDeferred();
        return root;
    } catch (const LoadError& e) {
        batch.Cancel();
        Console::LogError(e.what());
        for (const auto& [name, built] : context.roots()) {
            // Detach hands over ownership, so the object and its children are destroyed at the end
            // of each pass, after the batch has been cancelled.
            std::unique_ptr<GameObject> unborn = built->Detach();
        }
        return nullptr;
    }
}

}  // namespace engine
