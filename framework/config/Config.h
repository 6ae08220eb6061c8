#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/config/ConfigNode.h"
#include "framework/logging/Log.h"
#include "framework/properties/PropertyTree.h"
#include "framework/reflection/ReflectionUtility.h"

namespace framework {

// The framework configuration: one property tree, plus the typed node objects read from its
// top-level subtrees. Every user of a key gets the same node object while anyone holds it, and a
// patch applied through Update reaches those objects in place.
class Config : public PropertyTree {
public:
    static constexpr const char* FullName = "Tessaron.Data.Config.Config";

    Config() = default;
    // A configuration holding the parsed tree's entries (shared, not copied).
    static std::shared_ptr<Config> FromTree(const PropertyTree& parsed);

    // The node object for a top-level key: cached, or read from the subtree, or a default object
    // when the subtree is missing. Null only when the type is not a creatable record.
    std::shared_ptr<void> GetDeserializedPropertyTree(std::string_view key, const TypeInfo& type);

    template <class T>
    std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
        const TypeInfo* type = ReflectionUtility::Registry().TypeOf<T>();
        if (type == nullptr) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(GetDeserializedPropertyTree(key, *type));
    }

    template <class T>
    std::shared_ptr<T> GetConfigNode() {
        if constexpr (requires { T::ConfigKey; }) {
            return GetDeserializedPropertyTree<T>(T::ConfigKey);
        } else {
            Log::ErrorFormat(
                "Unable to retrieve config node key for config node of type '{0}'. Please "
                "provide config node explicitly for this type.",
                typeid(T).name());
            return nullptr;
        }
    }

    // Merges the patch, then updates the live node objects of the top-level subtrees it
    // mentions and raises their UpdatedExternally. A patch the nodes cannot take is refused
    // before anything changes.
    void Update(const PropertyTree& patch) override;
    // Takes back the patch in force through its counter patch, then merges `patch`: the tree and
    // the live node objects of every top-level key either of them mentions end up as a fresh load
    // with `patch` alone would make them, and each of those nodes raises UpdatedExternally once.
    void Replace(const PropertyTree& counter, const PropertyTree& patch);

    // Throws InvalidJsonFormatException when the patch cannot be applied to the live nodes; a
    // strict check also refuses values that do not fit their fields.
    void ValidatePatch(const PropertyTree& patch, bool strict) const;

    void ClearWeakReferences();

private:
    struct CachedObject {
        std::weak_ptr<PropertyTree> subtree;
        std::weak_ptr<void> object;
        const TypeInfo* type = nullptr;
        // The object as a node, when its type is one; valid while `object` is alive.
        ConfigNode* node = nullptr;
    };

    struct Created {
        std::shared_ptr<void> object;
        ConfigNode* node = nullptr;
    };
    static Created Create(const TypeInfo& type);
    Created Deserialize(std::string_view key, const TypeInfo& type, const PropertyTree& subtree);
    // Reads the live node objects of a top-level key afresh from its subtree (defaults where the
    // subtree is silent or gone), keeping the objects; true when one was read.
    bool Reload(const std::string& key);

    std::map<std::string, CachedObject, std::less<>> deserializedObjectsReferences_;
    std::map<std::string, CachedObject, std::less<>> defaultObjectsReferences_;
};

}  // namespace framework
