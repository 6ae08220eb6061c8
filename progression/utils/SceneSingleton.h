#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

// Base of components the scene holds one of. The first of its kind to be created claims the
// slot; otherwise the first one found by a lookup is cached. A destroyed object (every scene
// reload destroys them) counts as absent, so the next lookup finds the new scene's object.
// Derived classes that extend Awake call this one first.
template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance_.get()) {
            return cached;
        }
        instance_ = engine::FindFirstObject<T>();
        return instance_.get();
    }
    static bool IsInstanceExists() { return Instance() != nullptr; }

    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        }
    }

private:
    static inline engine::Handle<T> instance_;
};

// One object of T for the whole process, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace game
