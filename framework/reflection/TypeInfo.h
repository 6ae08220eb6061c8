#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "framework/reflection/TypeAttributes.h"

namespace framework {

class TypeRegistry;

// One registered type: its full name (the name configuration and data use), its former names,
// its direct bases and, for a concrete default-constructible class, a factory.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& FullName() const { return fullName_; }
    const std::vector<std::string>& FormerNames() const { return formerNames_; }
    std::type_index CppType() const { return cppType_; }
    bool IsAbstract() const { return abstract_; }
    bool IsInterface() const { return interface_; }
    bool CanCreate() const { return create_ != nullptr; }
    std::vector<const TypeInfo*> Bases() const;

    const TypeAttributes& Attributes() const { return attributes_; }
    template <class A>
    const A* GetAttribute() const {
        return attributes_.Get<A>();
    }

    // True when this type is `base` or derives from it along any chain of bases.
    bool InheritsOrImplements(const TypeInfo& base) const;

private:
    friend class TypeRegistry;
    friend class TypeBuilder;

    struct BaseLink {
        const TypeInfo* base;
        void* (*upcast)(void*);
    };

    TypeInfo(std::string fullName, std::type_index cppType)
        : fullName_(std::move(fullName)), cppType_(cppType) {}

    // Converts a pointer to this type into a pointer to `target`, or null when `target` is not
    // one of its bases.
    void* CastTo(void* object, const TypeInfo& target) const;

    std::string fullName_;
    std::vector<std::string> formerNames_;
    std::type_index cppType_;
    bool abstract_ = false;
    bool interface_ = false;
    std::vector<BaseLink> bases_;
    void* (*create_)() = nullptr;
    TypeAttributes attributes_;
};

}  // namespace framework
