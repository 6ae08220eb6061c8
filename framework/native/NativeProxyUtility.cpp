/*
 * Keeps a registry of proxy components by type and name, and routes text messages from the Java
 * bridge to them. A lookup drops an entry whose component has gone, which lets the header's
 * template create a new proxy under the same name. The first request for the shared parent also
 * hooks the bridge, so messages reach this code only from then on. The state lives in
 * function-local statics without a lock; messages are moved to the main thread before they touch
 * it.
 */
#include "framework/native/NativeProxyUtility.h"

#include <string>

#include "framework/native/NativeMessageReceiver.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/native/JavaBridge.h"

namespace framework {

namespace {

engine::Handle<engine::GameObject>& ParentHandle() {
    static engine::Handle<engine::GameObject> parent;
    return parent;
}

}  // namespace

std::map<std::type_index, NativeProxyUtility::ByName>& NativeProxyUtility::Proxies() {
    static std::map<std::type_index, ByName> proxies;
    return proxies;
}

engine::GameObject& NativeProxyUtility::NativeProxyParent() {
    engine::Handle<engine::GameObject>& parent = ParentHandle();
    // The handle is empty before the first call and again once the parent object has gone; in both
    // cases a new parent is made and the receiver is set again.
    if (!parent) {
        engine::GameObject* object = engine::GameObject::Create(NativeProxyParentName);
        object->transform().SetPositionAndRotation(engine::Vector3::zero(),
                                                   engine::Quaternion::identity());
        engine::KeepAcrossLoads(object);
        parent = object;
        native::JavaBridge::SetMessageReceiver(
            [](std::string_view object, std::string_view method, std::string_view text) {
                // The task may run after the bridge's call has returned, so it owns copies of the
                // three texts instead of views.
                ThreadUtility::ExecuteOnMainThread(
                    [object = std::string(object), method = std::string(method),
                     text = std::string(text)] { Deliver(object, method, text); });
            });
    }
    return *parent;
}

engine::Component* NativeProxyUtility::Find(std::type_index type, std::string_view name) {
    auto& proxies = Proxies();
    auto byType = proxies.find(type);
    if (byType == proxies.end()) {
        return nullptr;
    }
    auto found = byType->second.find(name);
    if (found == byType->second.end()) {
        return nullptr;
    }
    // A proxy of an engine that is gone counts as never registered.
    if (!found->second) {
        byType->second.erase(found);
        return nullptr;
    }
    return found->second.get();
}

engine::GameObject* NativeProxyUtility::CreateProxyObject(const std::string& name) {
    engine::GameObject& parent = NativeProxyParent();
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    // Stays inactive until Finish, so activation comes after the components, the registration and
    // the creation callback.
    object->SetActive(false);
    object->transform().SetLocalPosition(engine::Vector3::zero());
    return object;
}

void NativeProxyUtility::Register(std::type_index type, std::string name,
                                  engine::Component* proxy) {
    // Replaces an entry with the same type and name, so callers look the name up first.
    Proxies()[type][std::move(name)] = proxy;
}

void NativeProxyUtility::Finish(engine::GameObject& object, const CreationCallback& onCreated) {
    if (onCreated) {
        std::vector<engine::Component*> components;
        for (const auto& component : object.components()) {
            components.push_back(component.get());
        }
        onCreated(components);
    }
    object.SetActive(true);
}

bool NativeProxyUtility::Remove(std::type_index type, std::string_view name) {
    engine::Component* proxy = Find(type, name);
    if (proxy == nullptr) {
        return false;
    }
    // Find has just returned a live proxy, so the entry exists. It leaves the registry before its
    // object is destroyed.
    auto& byName = Proxies()[type];
    byName.erase(byName.find(name));
    engine::Destroy(&proxy->gameObject());
    return true;
}

void NativeProxyUtility::Deliver(std::string_view object, std::string_view method,
                                 std::string_view text) {
    // A receiver may add or remove proxies while it handles the message.
    std::vector<engine::Handle<engine::Component>> receivers;
    // The same name may be registered under several types, and each of those proxies gets the
    // message. An unknown name is dropped silently.
    for (auto& [type, byName] : Proxies()) {
        auto found = byName.find(object);
        if (found != byName.end() && found->second) {
            receivers.push_back(found->second);
        }
    }
    for (const auto& component : receivers) {
        if (auto* receiver = dynamic_cast<NativeMessageReceiver*>(component.get())) {
            receiver->OnNativeMessage(method, text);
        }
    }
}

}  // namespace framework
