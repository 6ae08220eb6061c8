#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of game objects and components: a name, an instance id and a life token that handles
// check, so code can ask whether an object still exists without owning it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // False once the object has been destroyed (at the end of the frame that asked for it).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& life() const { return life_; }

protected:
    explicit Object(std::string name);
    void MarkDead() { life_->alive = false; }

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<detail::Life> life_;
};

// A weak reference to an engine object. `get()` is null once the object is gone, so a handle
// never dangles; it is how game code holds on to objects it does not own.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
