/*
 * Holds a scene's identity and owns its root objects. The public methods only read; the friend
 * classes can change the roots and the loaded flag directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects loaded together. The persistent scene holds objects kept across loads.
class Scene {
public:
    Scene(std::string name, int handle, bool persistent)
        : name_(std::move(name)), handle_(handle), persistent_(persistent) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Defined in Scene.cpp, because destroying the owned roots needs the full GameObject type.
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isPersistent() const { return persistent_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneSystem;
    friend class Transform;

    std::string name_;
    int handle_;
    bool persistent_;
    // Stays false while the scene's objects are being built.
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
