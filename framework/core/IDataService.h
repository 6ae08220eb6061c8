#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/ICoreService.h"
#include "framework/properties/ISmartProperty.h"
#include "framework/properties/SmartProperty.h"
#include "framework/utility/Event.h"

namespace framework {

// The key-value data store. Declared only: this program installs no implementation. Values live
// in named containers; a container can be read once it has initialised and is written to disk
// by Save.
class IDataService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Data.IDataService";

    using SaveCallback = std::function<void(const std::string& containerKey, bool succeeded)>;

    virtual void SetStringProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetBoolProperty(const std::string& key, bool value) = 0;

    // The container of the values kept on this device; empty when none is configured.
    virtual std::string DefaultLocalContainerKey() const = 0;
    // The text value `key` of a container, holding `defaultValue` while nothing is stored;
    // setting the property's value stores it.
    virtual std::shared_ptr<SmartProperty<std::string>> GetStringProperty(
        std::string_view containerKey, std::string_view key, std::string_view defaultValue) = 0;
    // The integer value `key` of a container, the same way; null when the container cannot
    // hold it.
    virtual std::shared_ptr<ISmartPropertyOf<int>> GetIntProperty(std::string_view containerKey,
                                                                  std::string_view key,
                                                                  int defaultValue) = 0;
    virtual bool IsContainerInitialized(std::string_view containerKey) const = 0;
    // Raised with the container's key once it has initialised.
    virtual Event<const std::string&>& ContainerInitializationSucceeded() = 0;
    // Writes the container; the callback receives the key and whether it was written.
    virtual void Save(std::string_view containerKey, SaveCallback callback) = 0;
};

}  // namespace framework
