#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/PersistentEvent.h"

namespace engine {

class Component;
class LoadContext;
class CloneContext;

// How one serialisable field is read from data and copied by Instantiate. `owner` points at
// the object that declares the field (a component or a registered struct).
struct FieldDescriptor {
    std::string name;
    std::function<void(void* owner, const nlohmann::json& value, LoadContext& context)> read;
    std::function<void(void* owner, const void* source, CloneContext& context)> copy;
};

struct FieldList {
    std::vector<FieldDescriptor> fields;
    const FieldDescriptor* Find(std::string_view name) const;
};

using WiredMethod = std::function<void(Component&, const PersistentArgument&)>;

struct ComponentInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // Turns a component of this type into the pointer its fields are declared on.
    std::function<void*(Component&)> self;
    FieldList fields;
    std::map<std::string, WiredMethod, std::less<>> methods;
    std::vector<std::string> baseNames;  // registered bases, nearest first
    // Components created together (a scene or template load) wake, enable and start in
    // ascending order of this number, then in the order of the data; 0 for most types.
    int executionOrder = 0;

    bool IsA(std::string_view typeName) const;
    const WiredMethod* FindMethod(std::string_view method) const;
};

struct StructInfo {
    std::string name;
    FieldList fields;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
};

template <class T>
class ComponentRegistration;
template <class T>
class StructRegistration;

// Registration itself is written with the templates of ComponentRegistration.h.
// Every component type that scene data, templates, Instantiate or Invoke can name registers
// here once, explicitly, at start-up (one call per library). Lookups are read-only afterwards.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    template <class T>
    ComponentRegistration<T> Register(std::string name);
    template <class T>
    StructRegistration<T> RegisterStruct(std::string name);
    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> values);

    const ComponentInfo* Find(std::string_view name) const;
    const ComponentInfo* Find(std::type_index type) const;
    const StructInfo* FindStruct(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    const std::vector<const ComponentInfo*>& components() const { return order_; }

private:
    template <class T>
    friend class ComponentRegistration;
    template <class T>
    friend class StructRegistration;

    ComponentInfo& Add(std::string name, std::type_index type);
    StructInfo& AddStruct(std::string name, std::type_index type);

    std::unordered_map<std::type_index, std::unique_ptr<ComponentInfo>> byType_;
    std::map<std::string, ComponentInfo*, std::less<>> byName_;
    std::vector<const ComponentInfo*> order_;
    std::unordered_map<std::type_index, std::unique_ptr<StructInfo>> structs_;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

}  // namespace engine
