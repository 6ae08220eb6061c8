/*
 * Keeps typed objects in step with a property tree. A request for a key reads its subtree into an
 * object and remembers it by weak pointers, in one map for objects read from a subtree and another
 * for those made from defaults. Update checks a patch on throwaway objects, merges it into the
 * tree and then writes the patched values into the live objects, while Replace reverts the old
 * patch first and reloads the keys involved. Patches reach an object only through these maps.
 */
#include "framework/config/Config.h"

#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"

namespace framework {
namespace {

// Null when ConfigNode is not registered; Create then treats the type as a plain record.
const TypeInfo* NodeType() {
    return ReflectionUtility::Registry().TypeOf<ConfigNode>();
}

}  // namespace

std::shared_ptr<Config> Config::FromTree(const PropertyTree& parsed) {
    auto config = std::make_shared<Config>();
    config->Reserve(parsed.Entries().size());
    for (const Entry& entry : parsed.Entries()) {
        config->TryAdd(entry.key, entry.leaf, entry.tree);
    }
    return config;
}

// Node types come from the registry and other types from their JSON field list. A type with
// neither gives a null object, which callers have to check.
Config::Created Config::Create(const TypeInfo& type) {
    const TypeInfo* nodeType = NodeType();
    if (nodeType != nullptr && type.InheritsOrImplements(*nodeType) && type.CanCreate()) {
        std::shared_ptr<ConfigNode> node =
            ReflectionUtility::Registry().CreateInstance<ConfigNode>(&type);
        ConfigNode* raw = node.get();
        // The pointer shares ownership with the node but holds the address of the complete object,
        // which can differ from that of its ConfigNode base. Type-erased uses, such as the static
        // cast to T in the header, need the former.
        return {std::shared_ptr<void>(node, dynamic_cast<void*>(raw)), raw};
    }
    const JsonFieldList* fields = JsonRecordAccess::FieldsOf(&type);
    return {fields ? fields->Make() : nullptr, nullptr};
}

Config::Created Config::Deserialize(std::string_view key, const TypeInfo& type,
                                    const PropertyTree& subtree) {
    Created created = Create(type);
    if (!created.object) {
        return created;
    }
    try {
        JsonReadContext context;
        JsonRecordAccess::Read(type, created.object.get(), subtree, context);
    } catch (const InvalidJsonFormatException& error) {
        Log::ErrorFormat("Json deserialization exception.\n{0}", error.what());
        // The failed read may have filled some fields already, so that object is dropped for a new
        // one with defaults.
        return Create(type);
    } catch (const std::exception& error) {
        Log::ErrorFormat(
            "Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
            typeid(error).name(), error.what(), "");
        return Create(type);
    }
    if (created.node) {
        created.node->OnDeserialization();
    }
    return created;
}

std::shared_ptr<void> Config::GetDeserializedPropertyTree(std::string_view key,
                                                          const TypeInfo& type) {
    Tree subtree = GetPropertyTree(key);
    if (!subtree) {
        auto found = defaultObjectsReferences_.find(key);
        // A default object is shared only among requests for the same type; another type gets its
        // own, which takes over the entry.
        if (found != defaultObjectsReferences_.end() && found->second.type == &type) {
            if (auto alive = found->second.object.lock()) {
                return alive;
            }
        }
        Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
        Created created = Create(type);
        if (created.object) {
            defaultObjectsReferences_[std::string(key)] = {{}, created.object, &type, created.node};
        }
        return created.object;
    }
    auto found = deserializedObjectsReferences_.find(key);
    // The cached object counts only while the tree still holds the very subtree it was read from;
    // a subtree swapped for another leads to a fresh read.
    if (found != deserializedObjectsReferences_.end() && found->second.subtree.lock() == subtree) {
        if (auto alive = found->second.object.lock()) {
            if (found->second.type == &type) {
                return alive;
            }
            Log::ErrorFormat(
                "Requested property tree as type '{0}' is incompatible with instance cache (type "
                "'{1}'). This error might be caused because an incorrect type or property tree "
                "key was selected for getting a deserialized property tree from Config.",
                type.FullName(), found->second.type->FullName());
            // This object is not cached, so the entry stays with the first type and patches do not
            // reach the new object.
            return Deserialize(key, type, *subtree).object;
        }
    }
    Created created = Deserialize(key, type, *subtree);
    if (created.object) {
        deserializedObjectsReferences_[std::string(key)] = {subtree, created.object, &type,
                                                            created.node};
    }
    return created.object;
}

void Config::ValidatePatch(const PropertyTree& patch, bool strict) const {
    for (const Entry& entry : patch.Entries()) {
        if (!entry.tree) {
            continue;
        }
        auto found = deserializedObjectsReferences_.find(entry.key);
        if (found == deserializedObjectsReferences_.end() || found->second.object.expired()) {
            continue;
        }
        // The patch is tried on a throwaway default object, so an exception leaves the live one
        // untouched.
        Created probe = Create(*found->second.type);
        if (probe.object) {
            Json::UpdateFromPropertyTree(*entry.tree, *found->second.type, probe.object.get(),
                                         strict);
        }
    }
}

void Config::Update(const PropertyTree& patch) {
    // Checked before the merge, because a refusal after it would leave the tree changed and the
    // objects not.
    ValidatePatch(patch, false);
    PropertyTree::Update(patch);
    for (const Entry& entry : patch.Entries()) {
        if (!entry.tree) {
            continue;
        }
        auto found = deserializedObjectsReferences_.find(entry.key);
        if (found == deserializedObjectsReferences_.end()) {
            continue;
        }
        std::shared_ptr<void> object = found->second.object.lock();
        if (!object || found->second.subtree.lock() != GetPropertyTree(entry.key)) {
            continue;
        }
        ConfigNode* node = found->second.node;
        if (node != nullptr && !node->WantsExternalUpdates()) {
            continue;
        }
        Json::UpdateFromPropertyTree(*entry.tree, *found->second.type, object.get());
        if (node != nullptr) {
            node->RaiseUpdatedExternally();
        }
    }
    // A node made from defaults while its key was missing reads the subtree the patch added.
    for (const Entry& entry : patch.Entries()) {
        if (entry.tree && defaultObjectsReferences_.contains(entry.key)) {
            Reload(entry.key);
        }
    }
}

void Config::Replace(const PropertyTree& counter, const PropertyTree& patch) {
    ValidatePatch(patch, false);
    Revert(counter, patch);
    PropertyTree::Update(patch);
    // A set, so that a key found in both trees is reloaded, and its node notified, once.
    std::set<std::string> keys;
    for (const PropertyTree* tree : {&counter, &patch}) {
        for (const Entry& entry : tree->Entries()) {
            keys.insert(entry.key);
        }
    }
    for (const std::string& key : keys) {
        Reload(key);
    }
}

bool Config::Reload(const std::string& key) {
    const Entry* entry = FindEntry(key);
    Tree subtree = entry != nullptr ? entry->tree : nullptr;
    using Cache = std::map<std::string, CachedObject, std::less<>>;
    // Entries are copied out and erased before the loop because it writes to the same maps, and an
    // entry may change maps: a default object whose key the patch added moves to the deserialized
    // ones.
    std::vector<std::pair<Cache*, CachedObject>> live;
    for (Cache* cache : {&deserializedObjectsReferences_, &defaultObjectsReferences_}) {
        if (auto found = cache->find(key); found != cache->end()) {
            live.emplace_back(cache, found->second);
            cache->erase(found);
        }
    }
    bool reloaded = false;
    for (auto& [from, cached] : live) {
        std::shared_ptr<void> object = cached.object.lock();
        if (!object) {
            continue;
        }
        // A node that takes no outside updates keeps its state and the subtree it was read from.
        Created fresh;
        if (cached.node == nullptr || cached.node->WantsExternalUpdates()) {
            fresh = subtree ? Deserialize(key, *cached.type, *subtree) : Create(*cached.type);
        }
        if (!fresh.object) {
            (*from)[key] = cached;
            continue;
        }
        // The fresh object copied whole into the live one: fields the subtree no longer sets go
        // back to their defaults, lists lose what it dropped.
        std::string text;
        // The copy goes through JSON text and is read into the existing object, so pointers that
        // users already hold stay valid.
        JsonRecordAccess::Write(*cached.type, fresh.object.get(), false, text);
        JsonReadContext context;
        JsonRecordAccess::Read(*cached.type, object.get(), *Json::GetPropertyTreeFromJson(text),
                               context);
        cached.subtree = subtree;
        (subtree ? deserializedObjectsReferences_ : defaultObjectsReferences_)[key] = cached;
        if (cached.node != nullptr) {
            cached.node->RaiseUpdatedExternally();
        }
        reloaded = true;
    }
    return reloaded;
}

// Objects still held elsewhere live on, but later patches pass them by and the next request for
// their key makes a new one.
void Config::ClearWeakReferences() {
    deserializedObjectsReferences_.clear();
    defaultObjectsReferences_.clear();
}

}  // namespace framework
