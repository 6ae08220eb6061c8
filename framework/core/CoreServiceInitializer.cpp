#include "framework/core/CoreServiceInitializer.h"

#include <algorithm>

#include "framework/logging/Log.h"

namespace framework {

CoreServiceInitializer::~CoreServiceInitializer() {
    ClearServiceInstance();
}

std::string CoreServiceInitializer::ToString() const {
    const TypeInfo* type = ServiceType() ? ServiceType() : ServiceIdentifyingType();
    return (type ? type->FullName() : std::string()) + " - " + KindName();
}

const ServiceInitializationConfigurationAttribute*
CoreServiceInitializer::ServiceInitializationConfiguration() const {
    if (const TypeInfo* identifying = ServiceIdentifyingType()) {
        if (auto* attribute =
                identifying->GetAttribute<ServiceInitializationConfigurationAttribute>()) {
            return attribute;
        }
    }
    if (const TypeInfo* service = ServiceType()) {
        return service->GetAttribute<ServiceInitializationConfigurationAttribute>();
    }
    return nullptr;
}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
    const auto* configuration = ServiceInitializationConfiguration();
    return configuration != nullptr &&
           configuration->FailCoreInitializationOnServiceInitializationFail;
}

void CoreServiceInitializer::ReadDependencies() {
    requiredServices_.clear();
    initializeAfterServices_.clear();
    if (const TypeInfo* service = ServiceType()) {
        AddDependencies(*service);
    }
    const TypeInfo* identifying = ServiceIdentifyingType();
    if (identifying != nullptr && identifying != ServiceType()) {
        AddDependencies(*identifying);
    }
}

void CoreServiceInitializer::AddDependencies(const TypeInfo& type) {
    auto add = [this](std::vector<Dependency>& list, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            bool known = std::any_of(list.begin(), list.end(),
                                     [&](const Dependency& d) { return d.name == name; });
            if (!known) {
                list.push_back({name, registry_.GetTypeIncludingFormerNames(name)});
            }
        }
    };
    if (const auto* required = type.GetAttribute<RequiredServicesAttribute>()) {
        add(requiredServices_, required->RequiredServicesTypeNames);
    }
    if (const auto* after = type.GetAttribute<InitializeAfterServicesAttribute>()) {
        add(initializeAfterServices_, after->ServicesTypeNames);
    }
}

bool CoreServiceInitializer::Matches(const TypeInfo& type) const {
    if (&type == ServiceType() || &type == ServiceIdentifyingType()) {
        return true;
    }
    if (type.GetAttribute<ObsoleteAttribute>() == nullptr) {
        return false;
    }
    for (const TypeInfo* own : {ServiceType(), ServiceIdentifyingType()}) {
        if (own != nullptr &&
            (own->InheritsOrImplements(type) || type.InheritsOrImplements(*own))) {
            return true;
        }
    }
    return false;
}

void CoreServiceInitializer::CreateServiceInstance() {
    if (serviceInstance_ || ServiceType() == nullptr) {
        return;
    }
    std::unique_ptr<ICoreService> instance = registry_.CreateInstance<ICoreService>(ServiceType());
    if (!instance) {
        return;
    }
    serviceInstance_ = std::move(instance);
    asyncService_ = dynamic_cast<IAsyncCoreService*>(serviceInstance_.get());
    if (asyncService_ != nullptr) {
        auto subscribe = [this](Event<>& event, std::function<void()> handler) {
            subscriptions_.emplace_back(&event, event.Subscribe(std::move(handler)));
        };
        subscribe(asyncService_->InitializationSucceeded(), [this] { OnAsyncResult(true); });
        subscribe(asyncService_->InitializationFailed(), [this] { OnAsyncResult(false); });
        subscribe(asyncService_->Deinitialized(), [this] { OnAsyncDeinitialized(); });
    }
    if (corePropertyInfo_ != nullptr) {
        corePropertyInfo_->set(serviceInstance_.get());
    }
}

void CoreServiceInitializer::ClearServiceInstance() {
    for (auto [event, id] : subscriptions_) {
        event->Unsubscribe(id);
    }
    subscriptions_.clear();
    if (corePropertyInfo_ != nullptr && serviceInstance_) {
        corePropertyInfo_->set(nullptr);
    }
    asyncService_ = nullptr;
    serviceInstance_.reset();
    isServiceInitialized_ = false;
}

void CoreServiceInitializer::Initialize(Callback callback) {
    if (isServiceInitialized_) {
        callback(true);
        return;
    }
    if (asyncService_ != nullptr) {
        Log::InfoFormat("Will initialize service asynchronously: {0}", ToString());
        initializeCallback_ = std::move(callback);
        asyncService_->Initialize();
        return;
    }
    if (!serviceInstance_) {
        callback(false);
        return;
    }
    Log::InfoFormat("Will initialize service synchronously: {0}", ToString());
    serviceInstance_->Initialize();
    isServiceInitialized_ = serviceInstance_->IsInitialized();
    callback(isServiceInitialized_);
}

void CoreServiceInitializer::OnAsyncResult(bool succeeded) {
    isServiceInitialized_ = succeeded;
    if (Callback callback = std::exchange(initializeCallback_, nullptr)) {
        callback(succeeded);
    }
}

void CoreServiceInitializer::Deinitialize(std::function<void()> callback) {
    if (!serviceInstance_) {
        callback();
        return;
    }
    if (asyncService_ != nullptr) {
        deinitializeCallback_ = std::move(callback);
        asyncService_->Deinitialize();
        return;
    }
    serviceInstance_->Deinitialize();
    isServiceInitialized_ = false;
    callback();
}

void CoreServiceInitializer::OnAsyncDeinitialized() {
    isServiceInitialized_ = false;
    if (auto callback = std::exchange(deinitializeCallback_, nullptr)) {
        callback();
    }
}

}  // namespace framework
