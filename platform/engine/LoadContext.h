#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/LoadError.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class Object;

// State of one scene or template build: where the builder is (for error messages), the roots
// that reference paths start from, and the references resolved once every object exists.
class LoadContext {
public:
    LoadContext(const ComponentRegistry& registry, std::string file)
        : registry_(registry), file_(std::move(file)) {}

    const ComponentRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }

    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    void SetComponent(std::string name) { component_ = std::move(name); }
    void SetField(std::string name) { field_ = std::move(name); }
    const std::string& objectPath() const { return objectPath_; }

    // Throws a LoadError that names the file, object, component and field being read.
    [[noreturn]] void Fail(std::string_view what) const;
    std::string Where() const;

    // A "/"-separated path whose first name is a root object of this file.
    GameObject* ResolvePath(std::string_view path) const;

    // Runs `resolve` after every object of the file exists; failures keep today's location.
    void Defer(std::function<void()> resolve);
    void RunDeferred();

    // Roots under the names the file gives them (a later rename does not break references).
    void AddRoot(std::string name, GameObject* root) { roots_.emplace_back(std::move(name), root); }
    const std::vector<std::pair<std::string, GameObject*>>& roots() const { return roots_; }

private:
    const ComponentRegistry& registry_;
    std::string file_;
    std::string objectPath_;
    std::string component_;
    std::string field_;
    std::string resolvingAt_;
    std::vector<std::pair<std::string, GameObject*>> roots_;
    std::vector<std::pair<std::string, std::function<void()>>> deferred_;
};

// Instantiate's copy state: originals mapped to their copies, so references inside the copied
// hierarchy move to the copy while references outside it stay.
class CloneContext {
public:
    explicit CloneContext(const ComponentRegistry& registry) : registry_(registry) {}

    const ComponentRegistry& registry() const { return registry_; }
    void Map(const Object* original, Object* copy) { map_[original] = copy; }

    template <class T>
    T* Remap(T* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    const ComponentRegistry& registry_;
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
