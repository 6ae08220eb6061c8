/*
 * Keeps the single service host behind static functions and wraps its start and stop in events.
 * The host is created on first need and reaches the static members through the callbacks and
 * properties it gets from Describe. A start raises WillInitialize, runs the host, starts the state
 * service and then reports the outcome; Deinitialize stops the state service before the host.
 */
#include "framework/core/Core.h"

#include "framework/activity/IActivityService.h"
#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/IAdvertsService.h"
#include "framework/core/IAssetsService.h"
#include "framework/core/IAudioService.h"
#include "framework/core/IDataService.h"
#include "framework/core/ILocalizationService.h"
#include "framework/core/IPluginsService.h"
#include "framework/core/IStateService.h"
#include "framework/core/IUIService.h"
#include "framework/input/IInputService.h"
#include "framework/logging/configurator/ILoggerConfiguratorService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/IEngineHostService.h"

namespace framework {

CoreFacadeDescription Core::Describe() {
    CoreFacadeDescription facade;
    facade.typeName = FullName;
    // Also called with null when the host stops, which empties Config().
    facade.setConfig = [](std::shared_ptr<framework::Config> config) {
        config_ = std::move(config);
    };
    facade.setRemoteConfigHandler = [](IRemoteConfigHandler* handler) {
        remoteConfigHandler_ = handler;
    };
    facade.properties = {
        CoreProperty::Of(data_),         CoreProperty::Of(engineHost_),
        CoreProperty::Of(activity_),     CoreProperty::Of(states_),
        CoreProperty::Of(input_),        CoreProperty::Of(assets_),
        CoreProperty::Of(adverts_),      CoreProperty::Of(audio_),
        CoreProperty::Of(localization_), CoreProperty::Of(plugins_),
        CoreProperty::Of(ui_),           CoreProperty::Of(loggerConfigurator_),
    };
    return facade;
}

// Creating the host loads nothing: the loader is only handed over and runs at the first
// LoadLocalConfig.
CoreInitializer& Core::Initializer() {
    if (!host_) {
        host_ = std::make_unique<CoreInitializer>(Describe(), ReflectionUtility::Registry(),
                                                  [] { return ConfigTools::LoadConfig(); });
    }
    return *host_;
}

void Core::Bootstrap() {
    // A host created earlier through Initialize or Initializer counts too, so Bootstrap then
    // neither loads nor starts anything.
    if (host_) {
        return;
    }
    CoreInitializer& host = Initializer();
    host.LoadLocalConfig();
    if (host.ServicesFacadeConfig()->initializeCoreAutomatically) {
        Initialize();
    }
}

bool Core::IsInitialized() {
    return host_ && host_->IsInitialized();
}

bool Core::IsInitializing() {
    return host_ && host_->IsInitializing();
}

// The event is a function-local static, built on first use, so its subscribers outlast a host
// dropped by Reset.
Event<>& Core::WillInitialize() {
    static Event<> event;
    return event;
}

Event<>& Core::InitializationSucceeded() {
    static Event<> event;
    return event;
}

Event<>& Core::InitializationFailed() {
    static Event<> event;
    return event;
}

Event<>& Core::WillDeinitialize() {
    static Event<> event;
    return event;
}

Event<>& Core::Deinitialized() {
    static Event<> event;
    return event;
}

void Core::Initialize(std::function<void(bool)> callback) {
    CoreInitializer& host = Initializer();
    // Checked before the event is raised, so a refused call has no visible effect.
    if (host.IsInitialized() || host.IsInitializing()) {
        return;
    }
    WillInitialize().Raise();
    host.LoadLocalConfig();
    host.Initialize([callback = std::move(callback)](bool succeeded) {
        if (succeeded) {
            // The state service starts only once the host has finished, and before listeners and
            // the callback hear of the success.
            if (states_ != nullptr) {
                states_->StartUp();
            }
            InitializationSucceeded().Raise();
        } else {
            InitializationFailed().Raise();
        }
        if (callback) {
            callback(succeeded);
        }
    });
}

void Core::Deinitialize(std::function<void()> callback) {
    WillDeinitialize().Raise();
    isDeinitializing_ = true;
    auto finish = [callback = std::move(callback)] {
        isDeinitializing_ = false;
        Deinitialized().Raise();
        if (callback) {
            callback();
        }
    };
    // If the host is not running, it calls finish at once, so Deinitialized and the callback still
    // follow.
    auto stopHost = [finish = std::move(finish)] { Initializer().Deinitialize(true, finish); };
    // States shut down first, while the services are still running; the host stops only when the
    // state service calls back.
    if (states_ != nullptr) {
        states_->ShutDown(stopHost);
    } else {
        stopHost();
    }
}

void Core::ShutDown(bool clearInstances, std::function<void()> callback) {
    isShuttingDown_ = true;
    WillDeinitialize().Raise();
    isDeinitializing_ = true;
    Initializer().Deinitialize(clearInstances, [callback = std::move(callback)] {
        isShuttingDown_ = false;
        isDeinitializing_ = false;
        Deinitialized().Raise();
        if (callback) {
            callback();
        }
    });
}

// The UI gets the request first; the state service sees it only when there is no UI service or the
// UI returns false.
void Core::RequestBack() {
    if (ui_ != nullptr && ui_->RequestBack()) {
        return;
    }
    if (states_ != nullptr) {
        states_->RequestBack();
    }
}

void Core::Reset() {
    // Does nothing while a start or stop is running, since their pending completions refer to the
    // host.
    if (host_ && !host_->IsInitializing() && !host_->IsDeinitializing()) {
        host_.reset();
        config_.reset();
        ConfigTools::ResetConfigCache();
    }
}

}  // namespace framework
