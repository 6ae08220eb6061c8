/*
 * Stores type descriptions and finds them by name or by exact C++ type. Each ComponentInfo is
 * owned by byType_, while byName_ and order_ hold plain pointers to it. Lookups return null when
 * nothing matches, and duplicate registrations of components or structs throw.
 */
#include "platform/engine/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const FieldDescriptor* FieldList::Find(std::string_view name) const {
    // The first match wins, so among fields of equal name the one registered earliest is found.
    for (const auto& field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

// baseNames already includes indirect bases, so one flat search covers the whole registered
// ancestry.
bool ComponentInfo::IsA(std::string_view typeName) const {
    return name == typeName ||
           std::find(baseNames.begin(), baseNames.end(), typeName) != baseNames.end();
}

const WiredMethod* ComponentInfo::FindMethod(std::string_view method) const {
    auto it = methods.find(method);
    return it == methods.end() ? nullptr : &it->second;
}

ComponentInfo& ComponentRegistry::Add(std::string name, std::type_index type) {
    if (byName_.contains(name) || byType_.contains(type)) {
        throw std::logic_error("component type registered twice: " + name);
    }
    auto info = std::make_unique<ComponentInfo>();
    info->name = std::move(name);
    info->type = type;
    // The info lives on the heap, so this reference and the stored pointers stay valid when the
    // owning pointer is moved into the map and when later types are added.
    ComponentInfo& result = *info;
    byName_.emplace(result.name, &result);
    order_.push_back(&result);
    byType_.emplace(type, std::move(info));
    return result;
}

StructInfo& ComponentRegistry::AddStruct(std::string name, std::type_index type) {
    // Only the type is checked here; two structs may share a name.
    if (structs_.contains(type)) {
        throw std::logic_error("data type registered twice: " + name);
    }
    auto info = std::make_unique<StructInfo>();
    info->name = std::move(name);
    StructInfo& result = *info;
    structs_.emplace(type, std::move(info));
    return result;
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentInfo* ComponentRegistry::Find(std::type_index type) const {
    // An unregistered derived type is not matched to its registered base.
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const StructInfo* ComponentRegistry::FindStruct(std::type_index type) const {
    auto it = structs_.find(type);
    return it == structs_.end() ? nullptr : it->second.get();
}

const EnumInfo* ComponentRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : it->second.get();
}

}  // namespace engine
