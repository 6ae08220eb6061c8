#pragma once

#include <string>

#include "framework/core/CoreServiceInitializer.h"

namespace framework {

// A service behind a keyed interface: the configuration text at the interface's key names the
// implementation, else the interface's default does, else nothing is installed.
class TypeConfigurableCoreServiceInitializer : public CoreServiceInitializer {
public:
    using ConfigText = std::function<std::string(const std::string& path)>;

    TypeConfigurableCoreServiceInitializer(const TypeRegistry& registry,
                                           const TypeInfo* serviceIdentifyingType,
                                           const ConfigText& configText);

    const TypeInfo* ServiceType() const override { return serviceType_; }
    const TypeInfo* ServiceIdentifyingType() const override { return identifyingType_; }

protected:
    std::string KindName() const override {
        return "Tessaron.Core.TypeConfigurableCoreServiceInitializer";
    }

private:
    const TypeInfo* identifyingType_;
    const TypeInfo* serviceType_ = nullptr;
};

}  // namespace framework
