#pragma once

#include "framework/core/CoreServiceInitializer.h"

namespace framework {

// A concrete service class found automatically: registered under the first interface it
// implements that carries ServiceIdentifyingTypeAttribute, else under itself.
class TypeCoreServiceInitializer : public CoreServiceInitializer {
public:
    TypeCoreServiceInitializer(const TypeRegistry& registry, const TypeInfo& serviceType);

    const TypeInfo* ServiceType() const override { return serviceType_; }
    const TypeInfo* ServiceIdentifyingType() const override { return identifyingType_; }

protected:
    std::string KindName() const override { return "Tessaron.Core.TypeCoreServiceInitializer"; }

private:
    const TypeInfo* serviceType_;
    const TypeInfo* identifyingType_;
};

}  // namespace framework
