/*
 * Turns typed member pointers into the type-erased functions that the registry stores. Register
 * adds a ComponentInfo and returns a small builder whose chained calls fill it in; RegisterStruct
 * does the same for plain data types. Fields work on a void pointer that must come from the info's
 * self function, while methods take the Component itself and cast it down. Inherits copies what
 * the base holds at that moment, so the base must be fully registered first.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/LoadError.h"

namespace engine {

namespace detail {

// Owner is the registered type and C the class that declares the member, possibly a base of Owner.
// The void pointer is cast to Owner first because a base subobject may sit at another address;
// casting straight to C could then reach the wrong memory.
template <class Owner, class V, class C>
FieldDescriptor MakeField(std::string name, V C::*member) {
    FieldDescriptor field;
    field.name = std::move(name);
    field.read = [member](void* owner, const nlohmann::json& json, LoadContext& context) {
        FieldCodec<V>::Read(static_cast<Owner*>(owner)->*member, json, context);
    };
    field.copy = [member](void* owner, const void* source, CloneContext& context) {
        FieldCodec<V>::Copy(static_cast<Owner*>(owner)->*member,
                            static_cast<const Owner*>(source)->*member, context);
    };
    return field;
}

// Accepts an exact type match, plus a whole number for a float parameter: int 2 arrives as 2.0f,
// but 2.5f for an int parameter returns false. On failure `out` is left untouched.
template <class A>
bool ArgumentAs(const PersistentArgument& argument, A& out) {
    using Plain = std::remove_cvref_t<A>;
    if (const auto* value = std::get_if<Plain>(&argument)) {
        out = *value;
        return true;
    }
    if constexpr (std::is_same_v<Plain, float>) {
        if (const auto* whole = std::get_if<int>(&argument)) {
            out = static_cast<float>(*whole);
            return true;
        }
    }
    return false;
}

}  // namespace detail

template <class T>
class ComponentRegistration {
public:
    ComponentRegistration(ComponentRegistry& registry, ComponentInfo& info)
        : registry_(registry), info_(info) {}

    template <class V, class C>
    ComponentRegistration& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.fields.push_back(detail::MakeField<T>(std::move(name), member));
        return *this;
    }

    // A method that scene data can wire to events and that Invoke can call by name.
    template <class C>
    ComponentRegistration& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        // Assignment replaces an entry of the same name, so a method registered after Inherits
        // overrides the inherited one.
        info_.methods[std::move(name)] = [method](Component& component, const PersistentArgument&) {
            (static_cast<T&>(component).*method)();
        };
        return *this;
    }

    // A wired method with one fixed argument (int, float, bool or string).
    template <class C, class A>
    ComponentRegistration& Method(std::string name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        // Kept for the error message, because `name` itself is moved into the map key.
        std::string label = name;
        info_.methods[std::move(name)] = [method, label](Component& component,
                                                         const PersistentArgument& argument) {
            // Stripping const and reference gives a local value to fill, so a method taking a
            // const string reference works and its argument lives until the call returns. A wrong
            // type is noticed only when the call is made, not at registration.
            std::remove_cvref_t<A> value{};
            if (!detail::ArgumentAs(argument, value)) {
                throw LoadError("wired call to '" + label + "' has an argument of the wrong type");
            }
            (static_cast<T&>(component).*method)(value);
        };
        return *this;
    }

    // Scene data, templates and AddComponent by name create the component with `make`: for a
    // type whose fields default differently in data than in a component made in code.
    ComponentRegistration& CreatedBy(std::unique_ptr<T> (*make)()) {
        // Replaces the default factory set by Register, and supplies one for a type that has no
        // default constructor.
        info_.create = [make] { return std::unique_ptr<Component>(make()); };
        return *this;
    }

    // Wakes and starts before (negative) or after (positive) the other components created in
    // the same load; for a type whose set-up others read.
    ComponentRegistration& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    // Takes over the fields and methods of an already registered base type.
    template <class B>
    ComponentRegistration& Inherits() {
        static_assert(std::is_base_of_v<B, T>);
        const ComponentInfo* base = registry_.Find(typeid(B));
        if (base == nullptr) {
            throw LoadError("base type of " + info_.name + " must be registered first");
        }
        for (const FieldDescriptor& field : base->fields.fields) {
            FieldDescriptor adjusted{field.name, nullptr, nullptr};
            // The base's function expects a pointer to B, but callers hand over a pointer to T.
            // The wrapper goes through T so that the compiler can adjust the address between the
            // two.
            adjusted.read = [read = field.read](void* owner, const nlohmann::json& json,
                                                LoadContext& context) {
                read(static_cast<B*>(static_cast<T*>(owner)), json, context);
            };
            adjusted.copy = [copy = field.copy](void* owner, const void* source,
                                                CloneContext& context) {
                copy(static_cast<B*>(static_cast<T*>(owner)),
                     static_cast<const B*>(static_cast<const T*>(source)), context);
            };
            info_.fields.fields.push_back(std::move(adjusted));
        }
        for (const auto& [name, method] : base->methods) {
            // emplace leaves an existing entry alone, so a method the derived type registered
            // before Inherits wins over the base's. No wrapper is needed, since the stored
            // function casts from Component itself.
            info_.methods.emplace(name, method);
        }
        // The direct base comes first, then its own bases: if C inherits B, which inherited A, the
        // list for C is B, A. The factory and execution order are not taken over.
        info_.baseNames.push_back(base->name);
        info_.baseNames.insert(info_.baseNames.end(), base->baseNames.begin(),
                               base->baseNames.end());
        return *this;
    }

private:
    ComponentRegistry& registry_;
    ComponentInfo& info_;
};

// Structs have no self function, so the owner pointer given to their fields must already point at
// a T.
template <class T>
class StructRegistration {
public:
    explicit StructRegistration(StructInfo& info) : info_(info) {}

    template <class V, class C>
    StructRegistration& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.fields.push_back(detail::MakeField<T>(std::move(name), member));
        return *this;
    }

private:
    StructInfo& info_;
};

template <class T>
ComponentRegistration<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentInfo& info = Add(std::move(name), typeid(T));
    // For an abstract type, or one without a default constructor, `create` stays empty unless
    // CreatedBy sets it.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    // The void pointer is made from a T pointer, exactly the type that the field functions cast it
    // back to.
    info.self = [](Component& component) -> void* { return static_cast<T*>(&component); };
    return ComponentRegistration<T>(*this, info);
}

template <class T>
StructRegistration<T> ComponentRegistry::RegisterStruct(std::string name) {
    return StructRegistration<T>(AddStruct(std::move(name), typeid(T)));
}

template <class E>
void ComponentRegistry::RegisterEnum(std::string name,
                                     std::vector<std::pair<std::string, E>> values) {
    auto info = std::make_unique<EnumInfo>();
    info->name = std::move(name);
    for (auto& [valueName, value] : values) {
        info->values.emplace_back(std::move(valueName), static_cast<long long>(value));
    }
    // Registering the same enum type again replaces its table, whereas components and structs
    // throw.
    enums_[typeid(E)] = std::move(info);
}

}  // namespace engine
