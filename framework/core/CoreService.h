#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// Base of synchronous services: refuses a second start and a stop of a service that is not
// running. Subclasses do their work in InitializeService and DeinitializeService.
class CoreService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Core.CoreService";

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

protected:
    virtual void InitializeService() = 0;
    virtual void DeinitializeService() = 0;

private:
    bool isInitialized_ = false;
};

}  // namespace framework
