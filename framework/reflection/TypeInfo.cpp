#include "framework/reflection/TypeInfo.h"

namespace framework {

std::vector<const TypeInfo*> TypeInfo::Bases() const {
    std::vector<const TypeInfo*> bases;
    for (const BaseLink& link : bases_) {
        bases.push_back(link.base);
    }
    return bases;
}

bool TypeInfo::InheritsOrImplements(const TypeInfo& base) const {
    if (this == &base) {
        return true;
    }
    for (const BaseLink& link : bases_) {
        if (link.base->InheritsOrImplements(base)) {
            return true;
        }
    }
    return false;
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    if (this == &target) {
        return object;
    }
    for (const BaseLink& link : bases_) {
        if (void* cast = link.base->CastTo(link.upcast(object), target)) {
            return cast;
        }
    }
    return nullptr;
}

}  // namespace framework
