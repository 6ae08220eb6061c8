#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/ICoreService.h"
#include "framework/properties/SmartProperty.h"

namespace framework {

// The key-value data store. Declared only: this program installs no implementation.
class IDataService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Data.IDataService";

    virtual void SetStringProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetBoolProperty(const std::string& key, bool value) = 0;

    // The container of the values kept on this device.
    virtual std::string DefaultLocalContainerKey() const = 0;
    // The text value `key` of a container, holding `defaultValue` while nothing is stored;
    // setting the property's value stores it.
    virtual std::shared_ptr<SmartProperty<std::string>> GetStringProperty(
        std::string_view containerKey, std::string_view key, std::string_view defaultValue) = 0;
};

}  // namespace framework
