#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreFacadeDescription.h"
#include "framework/core/CoreServiceInitializer.h"
#include "framework/core/IRemoteConfigHandler.h"
#include "framework/core/ServicesFacadeConfigNode.h"
#include "framework/reflection/TypeRegistry.h"

namespace framework {

class Config;

// The service host behind a facade: finds the services through the type registry, checks their
// requirements, orders them by their declared dependencies, starts them one at a time
// (synchronously or asynchronously) and stops them in reverse order.
//
// A failed start (a missing requirement, a cycle, a service whose failure stops start-up, or an
// error thrown while starting) stops again whatever had started, in reverse order, and then
// reports failure; the host is idle afterwards, so a later Initialize starts from scratch.
// Main thread only.
class CoreInitializer {
public:
    using Callback = std::function<void(bool succeeded)>;
    using ConfigLoader = std::function<std::shared_ptr<Config>()>;

    CoreInitializer(CoreFacadeDescription facade, const TypeRegistry& registry,
                    ConfigLoader loadConfig);
    ~CoreInitializer();
    CoreInitializer(const CoreInitializer&) = delete;
    CoreInitializer& operator=(const CoreInitializer&) = delete;

    bool IsInitialized() const { return isInitialized_; }
    bool IsInitializing() const { return isInitializing_; }
    bool IsDeinitializing() const { return isDeinitializing_; }

    // Idempotent: loads once and hands the configuration to the facade.
    void LoadLocalConfig();
    const std::shared_ptr<Config>& GetConfig() const { return config_; }
    std::shared_ptr<ServicesFacadeConfigNode> ServicesFacadeConfig() const;

    // The callback may run before this returns.
    void Initialize(Callback callback);
    void Deinitialize(bool clearInstances, std::function<void()> callback);

    // The first service in start-up order whose identifying type is or derives from T.
    template <class T>
    T* GetService() const {
        const TypeInfo* wanted = registry_.TypeOf<T>();
        if (wanted == nullptr) {
            return nullptr;
        }
        for (const auto& initializer : initializers_) {
            const TypeInfo* identifying = initializer->ServiceIdentifyingType();
            if (identifying->InheritsOrImplements(*wanted) && initializer->ServiceInstance()) {
                return dynamic_cast<T*>(initializer->ServiceInstance());
            }
        }
        return nullptr;
    }

    IRemoteConfigHandler* RemoteConfigHandler() const { return remoteConfigHandler_.get(); }
    const std::vector<std::unique_ptr<CoreServiceInitializer>>& Initializers() const {
        return initializers_;
    }

private:
    using Initializers_t = std::vector<std::unique_ptr<CoreServiceInitializer>>;

    void StartServices(std::uint64_t generation);
    Initializers_t DiscoverServices();
    bool CheckRequiredServices(const Initializers_t& initializers) const;
    Initializers_t SortByDependencies(Initializers_t initializers) const;
    void InitializeNext();
    void OnServiceInitializationFinished(bool succeeded);
    void Fail();
    void FinishInitialization(bool succeeded);

    // Stops the services from the top down (only those that started when `startedOnly`), then
    // the remote-configuration handler, then calls `done`.
    void DeinitializeServices(bool startedOnly, std::function<void()> done);
    void DeinitializeNext();
    void DeinitializeRemoteConfigHandler(std::function<void()> done);
    void ClearInstances();

    CoreFacadeDescription facade_;
    const TypeRegistry& registry_;
    ConfigLoader loadConfig_;

    std::unique_ptr<IRemoteConfigHandler> remoteConfigHandler_;
    std::vector<std::unique_ptr<IRemoteConfigHandler>> retiredRemoteConfigHandlers_;
    Initializers_t initializers_;
    Callback initializationCallback_;
    std::function<void()> deinitializationCallback_;
    int currentlyInitializedServiceIndex_ = 0;
    std::shared_ptr<Config> config_;
    std::shared_ptr<ServicesFacadeConfigNode> servicesFacadeConfigNode_;
    bool isInitialized_ = false;
    bool isInitializing_ = false;
    bool isDeinitializing_ = false;

    // A completion from an earlier start that arrives late is ignored.
    std::uint64_t generation_ = 0;
    // Services that finish inside their own Initialize continue the loop instead of nesting.
    bool inInitializeLoop_ = false;
    bool initializeNextRequested_ = false;
    int deinitializeIndex_ = -1;
    bool deinitializeStartedOnly_ = false;
    std::function<void()> deinitializeDone_;
    bool inDeinitializeLoop_ = false;
    bool deinitializeNextRequested_ = false;
};

}  // namespace framework
