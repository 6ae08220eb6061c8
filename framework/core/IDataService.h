#pragma once

#include <string>

#include "framework/core/ICoreService.h"

namespace framework {

// The key-value data store. Declared only: this program installs no implementation.
class IDataService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Data.IDataService";

    virtual void SetStringProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetBoolProperty(const std::string& key, bool value) = 0;
};

}  // namespace framework
