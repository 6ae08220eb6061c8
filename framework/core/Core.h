#pragma once

#include <functional>
#include <memory>

#include "framework/core/CoreInitializer.h"
#include "framework/utility/Event.h"

namespace framework {

class Config;
class IActivityService;
class IAdvertsService;
class IAssetsService;
class IAudioService;
class IDataService;
class IEngineHostService;
class IInputService;
class ILocalizationService;
class ILoggerConfiguratorService;
class IPluginsService;
class IStateService;
class IUIService;

// The static facade of the service host. Nothing happens at program start: Bootstrap, run by a
// load hook after the first scene, creates the host, loads the configuration and starts the
// services when the "servicesFacade" node asks for it. Services this program does not install
// leave their properties empty, so callers must accept null. Main thread only.
class Core {
public:
    static constexpr const char* FullName = "Tessaron.Core.Core";

    // Idempotent.
    static void Bootstrap();
    static CoreInitializer& Initializer();

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing() { return isDeinitializing_; }
    static bool IsShuttingDown() { return isShuttingDown_; }

    static const std::shared_ptr<framework::Config>& Config() { return config_; }
    static IDataService* Data() { return data_; }
    static IEngineHostService* EngineHost() { return engineHost_; }
    static IActivityService* Activity() { return activity_; }
    static IStateService* States() { return states_; }
    static IInputService* Input() { return input_; }
    static IAssetsService* Assets() { return assets_; }
    static IAdvertsService* Adverts() { return adverts_; }
    static IAudioService* Audio() { return audio_; }
    static ILocalizationService* Localization() { return localization_; }
    [[deprecated("Use Localization")]] static ILocalizationService* Locale() {
        return localization_;
    }
    static IPluginsService* Plugins() { return plugins_; }
    static IUIService* UI() { return ui_; }
    static ILoggerConfiguratorService* LoggerConfigurator() { return loggerConfigurator_; }
    static IRemoteConfigHandler* RemoteConfigHandler() { return remoteConfigHandler_; }

    static Event<>& WillInitialize();
    static Event<>& InitializationSucceeded();
    static Event<>& InitializationFailed();
    static Event<>& WillDeinitialize();
    static Event<>& Deinitialized();

    // Returns at once, without the callback, while initialised or initialising.
    static void Initialize(std::function<void(bool succeeded)> callback = {});
    static void Deinitialize(std::function<void()> callback = {});
    // Stops the services without the state service and without destroying scene objects.
    static void ShutDown(bool clearInstances = false, std::function<void()> callback = {});

    template <class T>
    static T* GetService() {
        return host_ ? host_->GetService<T>() : nullptr;
    }

    static void RequestBack();

    // Drops an idle host so that the next Bootstrap starts from a fresh configuration (a
    // relaunch in tests).
    static void Reset();

private:
    static CoreFacadeDescription Describe();

    static inline std::unique_ptr<CoreInitializer> host_;
    static inline bool isDeinitializing_ = false;
    static inline bool isShuttingDown_ = false;
    static inline std::shared_ptr<framework::Config> config_;
    static inline IDataService* data_ = nullptr;
    static inline IEngineHostService* engineHost_ = nullptr;
    static inline IActivityService* activity_ = nullptr;
    static inline IStateService* states_ = nullptr;
    static inline IInputService* input_ = nullptr;
    static inline IAssetsService* assets_ = nullptr;
    static inline IAdvertsService* adverts_ = nullptr;
    static inline IAudioService* audio_ = nullptr;
    static inline ILocalizationService* localization_ = nullptr;
    static inline IPluginsService* plugins_ = nullptr;
    static inline IUIService* ui_ = nullptr;
    static inline ILoggerConfiguratorService* loggerConfigurator_ = nullptr;
    static inline IRemoteConfigHandler* remoteConfigHandler_ = nullptr;
};

}  // namespace framework
