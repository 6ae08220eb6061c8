#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/reflection/TypeInfo.h"

namespace framework {

class TypeRegistry;

// Adds metadata to a type while the registry is being filled.
class TypeBuilder {
public:
    // An earlier full name under which the type can still be found, exactly as data spells it
    // (optionally followed by ", " and the old module name).
    TypeBuilder& FormerlyKnownAs(std::string previousName);

    template <class A>
    TypeBuilder& With(A attribute) {
        type_.attributes_.Set(std::move(attribute));
        return *this;
    }

    const TypeInfo& Type() const { return type_; }

private:
    friend class TypeRegistry;
    TypeBuilder(TypeRegistry& registry, TypeInfo& type) : registry_(registry), type_(type) {}

    TypeRegistry& registry_;
    TypeInfo& type_;
};

// Types by full name and by former names, in registration order. Filled once at start-up by one
// registration call per library, then sealed and only read, so any thread may read it.
//
// Bases are registered before the types that derive from them. A type created from a name that
// comes from data is always created as a stated base type, and any other type is refused.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // A class (abstract or concrete) with its direct bases.
    template <class T, class... Bases>
    TypeBuilder Register(std::string fullName) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "each base must be a base of T");
        std::vector<TypeInfo::BaseLink> bases{BaseLinkOf<T, Bases>(fullName)...};
        TypeInfo& type = Add(std::move(fullName), typeid(T));
        type.bases_ = std::move(bases);
        type.abstract_ = std::is_abstract_v<T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            type.create_ = []() -> void* { return new T(); };
        }
        return TypeBuilder(*this, type);
    }

    // An interface: never created, listed only when a query asks for interfaces.
    template <class T, class... Bases>
    TypeBuilder RegisterInterface(std::string fullName) {
        TypeBuilder builder = Register<T, Bases...>(std::move(fullName));
        builder.type_.interface_ = true;
        builder.type_.abstract_ = true;
        builder.type_.create_ = nullptr;
        return builder;
    }

    // After this, registering throws; lookups are unchanged.
    void Seal() { sealed_ = true; }
    bool IsSealed() const { return sealed_; }

    const TypeInfo* GetType(std::string_view fullName) const;
    bool TryGetType(std::string_view fullName, const TypeInfo*& type) const;
    template <class T>
    const TypeInfo* TypeOf() const {
        auto found = byCppType_.find(typeid(T));
        return found == byCppType_.end() ? nullptr : found->second;
    }
    // The registered type of an object's dynamic C++ type; null when it is not registered.
    const TypeInfo* TypeOf(std::type_index cppType) const {
        auto found = byCppType_.find(cppType);
        return found == byCppType_.end() ? nullptr : found->second;
    }
    const std::vector<const TypeInfo*>& GetAllTypes() const { return ordered_; }

    // Resolves a full name, possibly module-qualified ("T, Core, Version=1.0.0.0"), also under
    // the former names types declared. Null for an empty or unknown name.
    const TypeInfo* GetTypeIncludingFormerNames(std::string_view name) const;
    void AddFormerTypeName(std::string formerName, const TypeInfo& type);

    std::vector<const TypeInfo*> GetInheritingTypes(
        const TypeInfo& baseType, bool includeAbstract = false, bool includeInterfaces = false,
        const std::vector<const TypeInfo*>& excludingDerivingFrom = {},
        bool includeBaseType = false) const;
    static bool InheritsOrImplements(const TypeInfo& type, const TypeInfo& baseType) {
        return type.InheritsOrImplements(baseType);
    }

    // Creates the named type as a `Base`. Null without a message for an unknown name; a type that
    // is not a `Base` or cannot be created is reported through the throw policy.
    template <class Base>
    std::unique_ptr<Base> CreateInstance(std::string_view typeName) const {
        return CreateInstance<Base>(GetTypeIncludingFormerNames(typeName));
    }

    template <class Base>
    std::unique_ptr<Base> CreateInstance(const TypeInfo* type) const {
        static_assert(std::has_virtual_destructor_v<Base>,
                      "instances are owned through their base");
        if (type == nullptr) {
            return nullptr;
        }
        const TypeInfo* base = TypeOf<Base>();
        if (base == nullptr || !type->InheritsOrImplements(*base)) {
            return Exceptions::ThrowOr(
                ArgumentException("Type '" + type->FullName() + "' is not a '" +
                                      (base ? base->FullName() : std::string(typeid(Base).name())) +
                                      "'.",
                                  "typeName"),
                std::unique_ptr<Base>());
        }
        if (!type->CanCreate()) {
            return Exceptions::ThrowOr(
                InvalidOperationException("Cannot create an instance of type '" + type->FullName() +
                                          "'."),
                std::unique_ptr<Base>());
        }
        void* object = type->create_();
        return std::unique_ptr<Base>(static_cast<Base*>(type->CastTo(object, *base)));
    }

    // Removes ", Culture=...", ", PublicKeyToken=..." and ", Version=a.b.c.d" parts.
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

private:
    friend class TypeBuilder;

    template <class T, class Base>
    TypeInfo::BaseLink BaseLinkOf(const std::string& fullName) const {
        const TypeInfo* base = TypeOf<Base>();
        if (base == nullptr) {
            throw InvalidOperationException("Base of '" + fullName + "' is not registered yet.");
        }
        return TypeInfo::BaseLink{base, [](void* object) -> void* {
                                      return static_cast<Base*>(static_cast<T*>(object));
                                  }};
    }

    TypeInfo& Add(std::string fullName, std::type_index cppType);
    const TypeInfo* TryGetFormerType(std::string_view typeName, std::string_view assembly) const;

    bool sealed_ = false;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<const TypeInfo*> ordered_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType_;
    std::unordered_map<std::string, const TypeInfo*> formerNames_;
};

}  // namespace framework
