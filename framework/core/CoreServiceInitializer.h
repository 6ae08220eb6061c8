#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreProperty.h"
#include "framework/core/IAsyncCoreService.h"
#include "framework/core/ICoreService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/reflection/TypeRegistry.h"
#include "framework/utility/Event.h"

namespace framework {

// Creates, starts and stops one discovered service for the host, and knows the declarations
// that order it among the others.
class CoreServiceInitializer {
public:
    using Callback = std::function<void(bool succeeded)>;

    // A dependency as declared (a full name) and the type it resolved to, if any.
    struct Dependency {
        std::string name;
        const TypeInfo* type = nullptr;
    };

    explicit CoreServiceInitializer(const TypeRegistry& registry) : registry_(registry) {}
    virtual ~CoreServiceInitializer();
    CoreServiceInitializer(const CoreServiceInitializer&) = delete;
    CoreServiceInitializer& operator=(const CoreServiceInitializer&) = delete;

    // The service type's name, " - ", then the initializer's kind.
    virtual std::string ToString() const;
    // The implementation, or null when the service is not installed.
    virtual const TypeInfo* ServiceType() const = 0;
    // The type the service is registered and looked up under.
    virtual const TypeInfo* ServiceIdentifyingType() const = 0;

    bool CanCreateInstance() const { return ServiceType() != nullptr; }
    const ServiceInitializationConfigurationAttribute* ServiceInitializationConfiguration() const;
    bool FailCoreInitializationOnServiceInitializationFail() const;

    // Read from the service type and the identifying type; call once the service type is known.
    void ReadDependencies();
    const std::vector<Dependency>& RequiredServices() const { return requiredServices_; }
    const std::vector<Dependency>& InitializeAfterServices() const {
        return initializeAfterServices_;
    }
    // The type equals the service type or the identifying type.
    bool Matches(const TypeInfo& type) const;

    void BindProperty(const CoreProperty* property) { corePropertyInfo_ = property; }
    const CoreProperty* CorePropertyInfo() const { return corePropertyInfo_; }

    // Nothing when an instance exists. The implementation was checked against the identifying
    // type when the initializer was made.
    void CreateServiceInstance();
    void ClearServiceInstance();
    ICoreService* ServiceInstance() const { return serviceInstance_.get(); }
    IAsyncCoreService* AsyncService() const { return asyncService_; }
    bool IsServiceInitialized() const { return isServiceInitialized_; }

    // The callback may run before this returns (a synchronous service, or an asynchronous one
    // that finished at once).
    void Initialize(Callback callback);
    void Deinitialize(std::function<void()> callback);

protected:
    virtual std::string KindName() const = 0;
    const TypeRegistry& Registry() const { return registry_; }

private:
    void AddDependencies(const TypeInfo& type);
    void OnAsyncResult(bool succeeded);
    void OnAsyncDeinitialized();

    const TypeRegistry& registry_;
    Callback initializeCallback_;
    std::function<void()> deinitializeCallback_;
    std::unique_ptr<ICoreService> serviceInstance_;
    const CoreProperty* corePropertyInfo_ = nullptr;
    std::vector<Dependency> requiredServices_;
    std::vector<Dependency> initializeAfterServices_;
    bool isServiceInitialized_ = false;
    IAsyncCoreService* asyncService_ = nullptr;
    std::vector<std::pair<Event<>*, Event<>::Id>> subscriptions_;
};

}  // namespace framework
