#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace framework {

// Named objects that receive what native plug-ins send. Native code addresses a proxy by its
// object's name, so a name is unique per proxy type; every proxy object is a child of one
// object kept across scene loads.
class NativeProxyUtility {
public:
    static constexpr const char* NativeProxyParentName = "NativeProxyParent";

    using CreationCallback = std::function<void(const std::vector<engine::Component*>&)>;

    template <class T>
    static T* GetNativeProxy(std::string_view name) {
        return static_cast<T*>(Find(typeid(T), name));
    }

    // The registered proxy, or a new inactive object named `name` with T and then `Additional`
    // added, placed under the parent at local zero, registered, handed to `onCreated` with all
    // its components, and then activated.
    template <class T, class... Additional>
    static T* GetOrAddNativeProxy(std::string name, CreationCallback onCreated = {}) {
        if (T* existing = GetNativeProxy<T>(name)) {
            return existing;
        }
        engine::GameObject* object = CreateProxyObject(name);
        T* proxy = object->AddComponent<T>();
        (object->AddComponent<Additional>(), ...);
        Register(typeid(T), std::move(name), proxy);
        Finish(*object, onCreated);
        return proxy;
    }

    // Unregisters the proxy and destroys its object; false when none was registered.
    template <class T>
    static bool RemoveNativeProxy(std::string_view name) {
        return Remove(typeid(T), name);
    }

    static engine::GameObject& NativeProxyParent();

private:
    static engine::Component* Find(std::type_index type, std::string_view name);
    static engine::GameObject* CreateProxyObject(const std::string& name);
    static void Register(std::type_index type, std::string name, engine::Component* proxy);
    static void Finish(engine::GameObject& object, const CreationCallback& onCreated);
    static bool Remove(std::type_index type, std::string_view name);
    static void Deliver(std::string_view object, std::string_view method, std::string_view text);

    using ByName = std::map<std::string, engine::Handle<engine::Component>, std::less<>>;
    static std::map<std::type_index, ByName>& Proxies();
};

}  // namespace framework
