#include "framework/reflection/TypeRegistry.h"

#include <algorithm>

namespace framework {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of ", Culture=word" or ", PublicKeyToken=word" at `at`, else 0.
std::size_t MatchKeyPart(std::string_view text, std::size_t at) {
    for (std::string_view key :
         {std::string_view(", Culture="), std::string_view(", PublicKeyToken=")}) {
        if (text.substr(at).starts_with(key)) {
            std::size_t end = at + key.size();
            while (end < text.size() && IsWordChar(text[end])) {
                ++end;
            }
            return end - at;
        }
    }
    return 0;
}

// Length of ", Version=d+.d+.d+.d+" at `at` (any character between the numbers), else 0.
std::size_t MatchVersionPart(std::string_view text, std::size_t at) {
    constexpr std::string_view key = ", Version=";
    if (!text.substr(at).starts_with(key)) {
        return 0;
    }
    std::size_t end = at + key.size();
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (end >= text.size()) {
                return 0;
            }
            ++end;
        }
        std::size_t start = end;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        if (end == start) {
            return 0;
        }
    }
    return end - at;
}

}  // namespace

TypeBuilder& TypeBuilder::FormerlyKnownAs(std::string previousName) {
    type_.formerNames_.push_back(previousName);
    registry_.AddFormerTypeName(std::move(previousName), type_);
    return *this;
}

TypeInfo& TypeRegistry::Add(std::string fullName, std::type_index cppType) {
    if (sealed_) {
        throw InvalidOperationException("The type registry is sealed; cannot register '" +
                                        fullName + "'.");
    }
    if (fullName.empty() || byName_.contains(fullName) || byCppType_.contains(cppType)) {
        throw InvalidOperationException("Type '" + fullName + "' is already registered.");
    }
    auto type = std::unique_ptr<TypeInfo>(new TypeInfo(std::move(fullName), cppType));
    TypeInfo& added = *type;
    byName_.emplace(added.fullName_, &added);
    byCppType_.emplace(cppType, &added);
    ordered_.push_back(&added);
    types_.push_back(std::move(type));
    return added;
}

void TypeRegistry::AddFormerTypeName(std::string formerName, const TypeInfo& type) {
    if (sealed_) {
        throw InvalidOperationException("The type registry is sealed; cannot add '" + formerName +
                                        "'.");
    }
    formerNames_.emplace(std::move(formerName), &type);
}

const TypeInfo* TypeRegistry::GetType(std::string_view fullName) const {
    auto found = byName_.find(std::string(fullName));
    return found == byName_.end() ? nullptr : found->second;
}

bool TypeRegistry::TryGetType(std::string_view fullName, const TypeInfo*& type) const {
    type = GetType(fullName);
    return type != nullptr;
}

std::string TypeRegistry::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
    std::string stripped;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t skip = MatchKeyPart(name, i);
        if (skip == 0) {
            skip = MatchVersionPart(name, i);
        }
        if (skip > 0) {
            i += skip;
        } else {
            stripped.push_back(name[i++]);
        }
    }
    return stripped;
}

const TypeInfo* TypeRegistry::TryGetFormerType(std::string_view typeName,
                                               std::string_view assembly) const {
    bool array = typeName.ends_with("[]");
    if (array) {
        typeName.remove_suffix(2);
    }
    std::string_view genericArguments;
    if (std::size_t tick = typeName.find('`'); tick != std::string_view::npos) {
        genericArguments = typeName.substr(tick);
        typeName = typeName.substr(0, tick);
    }
    std::string key(typeName);
    if (!assembly.empty()) {
        key.append(", ").append(assembly);
    }
    auto found = formerNames_.find(key);
    if (found == formerNames_.end()) {
        return nullptr;
    }
    if (genericArguments.empty() && !array) {
        return found->second;
    }
    std::string current = found->second->FullName();
    current.append(genericArguments);
    if (array) {
        current.append("[]");
    }
    return GetType(current);
}

const TypeInfo* TypeRegistry::GetTypeIncludingFormerNames(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    std::string stripped = StripAssemblyFullyQualifiedTypeName(name);
    std::string_view typeName = stripped;
    std::string_view assembly;
    std::size_t comma = stripped.rfind(',');
    if (comma != std::string::npos && comma >= 1) {
        assembly = Trim(std::string_view(stripped).substr(comma + 1));
        typeName = Trim(std::string_view(stripped).substr(0, comma));
    }
    bool generic = stripped.ends_with("]]");
    // One program, one module: a module-qualified name resolves by its type name, and the module
    // part only tells former names apart.
    const TypeInfo* type = GetType(assembly.empty() ? name : typeName);
    if (type == nullptr && !generic) {
        type = TryGetFormerType(typeName, assembly);
    }
    if (type == nullptr && generic) {
        Exceptions::Throw(ArgumentException(
            "Invalid type name exception for type '" + std::string(name) +
            "'. Generic types names are required to have assembly name specified"));
    }
    return type;
}

std::vector<const TypeInfo*> TypeRegistry::GetInheritingTypes(
    const TypeInfo& baseType, bool includeAbstract, bool includeInterfaces,
    const std::vector<const TypeInfo*>& excludingDerivingFrom, bool includeBaseType) const {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : ordered_) {
        bool abstractOk = !type->IsAbstract() || includeAbstract;
        bool interfaceOk = !type->IsInterface() || includeInterfaces;
        bool baseOk = type != &baseType || includeBaseType;
        if (!abstractOk || !interfaceOk || !baseOk || !type->InheritsOrImplements(baseType)) {
            continue;
        }
        bool excluded = std::any_of(
            excludingDerivingFrom.begin(), excludingDerivingFrom.end(),
            [&](const TypeInfo* exclude) { return type->InheritsOrImplements(*exclude); });
        if (!excluded) {
            found.push_back(type);
        }
    }
    return found;
}

}  // namespace framework
