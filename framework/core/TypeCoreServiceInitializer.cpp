/*
 * Chooses the type a found service class is registered under by searching its bases, then reads
 * its dependencies.
 */
#include "framework/core/TypeCoreServiceInitializer.h"

namespace framework {

namespace {

// Breadth first over the bases, so the interfaces nearest the class come first.
const TypeInfo* FindIdentifyingInterface(const TypeInfo& type) {
    // The search starts at the bases, so the class itself is left to the constructor's fallback.
    std::vector<const TypeInfo*> level = type.Bases();
    while (!level.empty()) {
        std::vector<const TypeInfo*> next;
        for (const TypeInfo* base : level) {
            if (base->IsInterface() && base->GetAttribute<ServiceIdentifyingTypeAttribute>()) {
                return base;
            }
            for (const TypeInfo* further : base->Bases()) {
                next.push_back(further);
            }
        }
        // Deeper bases wait for the whole level: with C : A, B and A : X, where B and X both carry
        // the attribute, B wins.
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

TypeCoreServiceInitializer::TypeCoreServiceInitializer(const TypeRegistry& registry,
                                                       const TypeInfo& serviceType)
    : CoreServiceInitializer(registry), serviceType_(&serviceType) {
    const TypeInfo* identifying = FindIdentifyingInterface(serviceType);
    identifyingType_ = identifying ? identifying : &serviceType;
    ReadDependencies();
}

}  // namespace framework
