/*
 * Drives the whole life of the services as a chain of callbacks. Initialize loads the
 * configuration, sets up the remote handler and passes on to StartServices, which discovers,
 * checks, sorts and creates the services before InitializeNext starts them one by one. Errors in
 * that chain lead to Fail, which stops what had started and reports through FinishInitialization.
 * Both directions share initializers_: starting walks it upwards by index, stopping walks it
 * downwards. The generation counter tells completions of the current start from those of an
 * abandoned one.
 */
#include "framework/core/CoreInitializer.h"

#include <algorithm>
#include <exception>
#include <map>

#include "framework/config/Config.h"
#include "framework/core/TypeConfigurableCoreServiceInitializer.h"
#include "framework/core/TypeCoreServiceInitializer.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/logging/Log.h"

namespace framework {

namespace {

// A type of its own lets StartServices report a cycle differently from other errors. Its handler
// has to come before the one for std::exception, which would otherwise catch it as well.
class CyclicDependency : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

CoreInitializer::CoreInitializer(CoreFacadeDescription facade, const TypeRegistry& registry,
                                 ConfigLoader loadConfig)
    : facade_(std::move(facade)), registry_(registry), loadConfig_(std::move(loadConfig)) {}

CoreInitializer::~CoreInitializer() {
    // Clears instances but stops no service. After a completed stop or a failed start the list is
    // already empty, so nothing happens here.
    ClearInstances();
}

void CoreInitializer::LoadLocalConfig() {
    // The loaded configuration is kept until Deinitialize resets it, so a start that follows a
    // failed one uses the same configuration again.
    if (config_) {
        return;
    }
    config_ = loadConfig_ ? loadConfig_() : nullptr;
    // With no loader, or a loader that returns null, an empty Config stands in, so later steps can
    // use config_ without a null check.
    if (!config_) {
        config_ = std::make_shared<Config>();
    }
    if (facade_.setConfig) {
        facade_.setConfig(config_);
    }
}

// Never returns null: it gives the node cached by Initialize, else the one from the configuration,
// else a new node with default values. Callers may therefore read fields directly, as
// Core::Bootstrap does before any start.
std::shared_ptr<ServicesFacadeConfigNode> CoreInitializer::ServicesFacadeConfig() const {
    if (servicesFacadeConfigNode_) {
        return servicesFacadeConfigNode_;
    }
    std::shared_ptr<ServicesFacadeConfigNode> node =
        config_ ? config_->GetConfigNode<ServicesFacadeConfigNode>() : nullptr;
    return node ? node : std::make_shared<ServicesFacadeConfigNode>();
}

void CoreInitializer::Initialize(Callback callback) {
    if (isInitialized_) {
        Log::Warning(
            "Core is already initialized. Cannot initialize it again until it's "
            "deinitialized.");
        return;
    }
    if (isInitializing_) {
        Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current "
            "initialization process fails or until it's deinitialized.");
        return;
    }
    isInitializing_ = true;
    initializationCallback_ = std::move(callback);
    // Each start takes a new number, and the lambda below keeps a copy. If the start fails while
    // the remote handler is still working, the late callback carries an old number and
    // StartServices ignores it.
    std::uint64_t generation = ++generation_;
    try {
        LoadLocalConfig();
        servicesFacadeConfigNode_ = ServicesFacadeConfig();
        if (facade_.setRemoteConfigHandler) {
            const std::string& name = servicesFacadeConfigNode_->remoteConfigHandlerTypeName;
            const TypeInfo* type = registry_.GetTypeIncludingFormerNames(name);
            // An empty name means no handler is wanted and logs nothing; an unknown name is
            // logged, but does not fail the start.
            if (type == nullptr && !name.empty()) {
                Log::ErrorFormat(
                    "The reflected type {0} was not found in Assembly. This might have happened "
                    "because of namespace change. Please verify 'remoteConfigHandlerTypeName' in "
                    "your 'Services Facade Config'; the services start without a remote "
                    "configuration handler",
                    name);
            }
            remoteConfigHandler_ = registry_.CreateInstance<IRemoteConfigHandler>(type);
            // The facade gets a bare pointer while the host keeps ownership, so the pointer is set
            // back to null when the handler is stopped.
            facade_.setRemoteConfigHandler(remoteConfigHandler_.get());
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("Core initialization failed.\n{0}", error.what());
        Fail();
        return;
    }
    // Services wait for the handler only if it is awaitable and the configuration asks for it. In
    // the other cases it is started with an empty completion and the services start straight away.
    if (remoteConfigHandler_ && remoteConfigHandler_->IsAwaitable() &&
        servicesFacadeConfigNode_->waitForRemoteConfig) {
        remoteConfigHandler_->Initialize([this, generation] { StartServices(generation); });
        return;
    }
    if (remoteConfigHandler_) {
        remoteConfigHandler_->Initialize({});
    }
    StartServices(generation);
}

void CoreInitializer::StartServices(std::uint64_t generation) {
    if (generation != generation_ || !isInitializing_) {
        return;
    }
    try {
        // Runs before discovery and creation, so the diagnostics setting is in place when the
        // first service is constructed.
        Exceptions::Initialize(config_->GetPropertyTree("diagnostics"));
        Initializers_t discovered = DiscoverServices();
        // The discovered list is still local here, so a failed check leaves initializers_ empty
        // and Fail has no service to stop.
        if (!CheckRequiredServices(discovered)) {
            Fail();
            return;
        }
        initializers_ = SortByDependencies(std::move(discovered));
        // All instances are created before the first one is initialized. If a creation throws,
        // Fail finds the list filled, skips the services that never started and clears the
        // instances.
        for (const auto& initializer : initializers_) {
            initializer->CreateServiceInstance();
        }
    } catch (const CyclicDependency& cycle) {
        Log::ErrorFormat(
            "Core initialization failed. Cyclic dependency between services found. Details can "
            "be found in inner exception:\n'{0}'",
            cycle.what());
        Fail();
        return;
    } catch (const std::exception& error) {
        Log::ErrorFormat("Core initialization failed.\n{0}", error.what());
        Fail();
        return;
    }
    currentlyInitializedServiceIndex_ = 0;
    InitializeNext();
}

CoreInitializer::Initializers_t CoreInitializer::DiscoverServices() {
    Initializers_t initializers;
    const TypeInfo* coreService = registry_.TypeOf<ICoreService>();
    if (coreService == nullptr) {
        return initializers;
    }
    std::vector<const TypeInfo*> types = registry_.GetInheritingTypes(*coreService, true, true);
    // A missing property reads as an empty string.
    auto configText = [this](const std::string& path) {
        auto leaf = config_->GetProperty(path);
        return leaf ? leaf->Value() : std::string();
    };
    std::vector<const TypeInfo*> keyedInterfaces;
    // Keyed interfaces are collected in a pass of their own, because the next loop needs the
    // complete list. Each gets a single initializer that can look up configuration text.
    for (const TypeInfo* type : types) {
        if (type->IsInterface() && type->GetAttribute<ServiceTypeKeyAttribute>()) {
            keyedInterfaces.push_back(type);
            initializers.push_back(std::make_unique<TypeConfigurableCoreServiceInitializer>(
                registry_, type, configText));
        }
    }
    for (const TypeInfo* type : types) {
        if (type->IsAbstract() || type->IsInterface()) {
            continue;
        }
        // A concrete type under a keyed interface gets no initializer of its own, since the
        // interface's initializer already stands for it. With one keyed interface, two
        // implementations of it and one unrelated service, the list holds two initializers, not
        // four.
        bool keyed = std::any_of(
            keyedInterfaces.begin(), keyedInterfaces.end(),
            [type](const TypeInfo* keyedType) { return type->InheritsOrImplements(*keyedType); });
        if (!keyed) {
            initializers.push_back(std::make_unique<TypeCoreServiceInitializer>(registry_, *type));
        }
    }
    // Removed before the requirement check, so a service that cannot be created does not count as
    // an implementation.
    std::erase_if(initializers,
                  [](const auto& initializer) { return !initializer->CanCreateInstance(); });
    for (const auto& initializer : initializers) {
        for (const CoreProperty& property : facade_.properties) {
            // The types must be identical; a property for a base interface is not bound. The
            // address passed on points into facade_, which is declared before initializers_ and so
            // is destroyed after them.
            if (registry_.TypeOf(property.type) == initializer->ServiceIdentifyingType()) {
                initializer->BindProperty(&property);
            }
        }
    }
    return initializers;
}

// Each required type must be matched by exactly one initializer: none is reported as missing, two
// or more as redundant. The loop goes on after a problem, so a single run logs the faults of all
// services.
bool CoreInitializer::CheckRequiredServices(const Initializers_t& initializers) const {
    bool allMet = true;
    for (const auto& initializer : initializers) {
        std::vector<std::string> missing;
        std::vector<std::pair<std::string, std::vector<std::string>>> redundant;
        for (const auto& required : initializer->RequiredServices()) {
            std::vector<std::string> implementations;
            // A requirement whose type is not in the registry keeps an empty list and so ends up
            // as missing.
            if (required.type != nullptr) {
                for (const auto& candidate : initializers) {
                    if (candidate->Matches(*required.type)) {
                        implementations.push_back(candidate->ServiceType()->FullName());
                    }
                }
            }
            if (implementations.empty()) {
                missing.push_back(required.name);
            } else if (implementations.size() > 1) {
                redundant.emplace_back(required.name, std::move(implementations));
            }
        }
        if (missing.empty() && redundant.empty()) {
            continue;
        }
        allMet = false;
        Log::Error([&] {
            std::string text = "Cannot Initialize Core. Services required by '" +
                               initializer->ToString() + "' are not set up correctly.";
            if (!missing.empty()) {
                text += "\nMissing required services: ";
                for (std::size_t i = 0; i < missing.size(); ++i) {
                    text += (i ? ", " : "") + missing[i];
                }
            }
            if (!redundant.empty()) {
                text += "\nRedundant implementations found of required service types:";
                for (const auto& [type, names] : redundant) {
                    text += "\n'" + type + "': ";
                    for (std::size_t i = 0; i < names.size(); ++i) {
                        text += (i ? "', " : "") + names[i];
                    }
                }
            }
            text +=
                "\nCheck Service Facade Config Node, install missing services or remove redundant "
                "implementations of services.";
            return text;
        });
    }
    return allMet;
}

// Depth-first topological sort: a service is appended only after everything it depends on.
// Unrelated services keep their discovery order. If service 0 requires service 2 and service 1
// requires nothing, visit(0) first appends 2, then 0, and visit(1) appends 1, giving 2, 0, 1.
CoreInitializer::Initializers_t CoreInitializer::SortByDependencies(
    Initializers_t initializers) const {
    auto matching = [&](const TypeInfo* type) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; type != nullptr && i < initializers.size(); ++i) {
            if (initializers[i]->Matches(*type)) {
                found.push_back(i);
            }
        }
        return found;
    };
    std::vector<std::vector<std::size_t>> dependencies(initializers.size());
    for (std::size_t i = 0; i < initializers.size(); ++i) {
        for (const auto& required : initializers[i]->RequiredServices()) {
            for (std::size_t j : matching(required.type)) {
                dependencies[i].push_back(j);
            }
        }
        // A start-after entry for a service that is not installed orders nothing.
        for (const auto& after : initializers[i]->InitializeAfterServices()) {
            for (std::size_t j : matching(after.type)) {
                dependencies[i].push_back(j);
            }
        }
    }
    enum class Mark { None, Visiting, Done };
    std::vector<Mark> marks(initializers.size(), Mark::None);
    std::vector<std::size_t> order;
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        if (marks[i] == Mark::Done) {
            return;
        }
        // Meeting an entry that is still being visited means the path has come back to itself. A
        // service that matches its own requirement is also caught here.
        if (marks[i] == Mark::Visiting) {
            throw CyclicDependency("Cyclic dependency found on item '" +
                                   initializers[i]->ToString() + "'");
        }
        marks[i] = Mark::Visiting;
        for (std::size_t dependency : dependencies[i]) {
            visit(dependency);
        }
        marks[i] = Mark::Done;
        order.push_back(i);
    };
    for (std::size_t i = 0; i < initializers.size(); ++i) {
        visit(i);
    }
    Initializers_t sorted;
    for (std::size_t i : order) {
        // Each index occurs once in the order, so each initializer is moved out exactly once.
        sorted.push_back(std::move(initializers[i]));
    }
    return sorted;
}

void CoreInitializer::InitializeNext() {
    // Reached when a service completes inside its own Initialize. Only a request is noted, and the
    // running loop picks up the next service, so a long row of synchronous services does not
    // deepen the stack. A service that completes later finds the flag cleared and enters a new
    // loop.
    if (inInitializeLoop_) {
        initializeNextRequested_ = true;
        return;
    }
    inInitializeLoop_ = true;
    do {
        initializeNextRequested_ = false;
        if (!isInitializing_) {
            break;
        }
        if (currentlyInitializedServiceIndex_ >= static_cast<int>(initializers_.size())) {
            // Cleared before finishing, because the callback may stop the host and start it again.
            // With the flag still set, that start would only leave a request, which the return
            // below would drop.
            inInitializeLoop_ = false;
            FinishInitialization(true);
            return;
        }
        // Copied for each service, so that a completion arriving after Fail has raised the counter
        // is ignored.
        std::uint64_t generation = generation_;
        CoreServiceInitializer& initializer = *initializers_[currentlyInitializedServiceIndex_];
        try {
            initializer.Initialize([this, generation](bool succeeded) {
                if (generation == generation_ && isInitializing_) {
                    OnServiceInitializationFinished(succeeded);
                }
            });
        } catch (const std::exception& error) {
            Log::ErrorFormat("Core initialization failed. Service '{0}' threw:\n{1}",
                             initializer.ToString(), error.what());
            inInitializeLoop_ = false;
            Fail();
            return;
        }
    } while (initializeNextRequested_);
    inInitializeLoop_ = false;
}

void CoreInitializer::OnServiceInitializationFinished(bool succeeded) {
    CoreServiceInitializer& initializer = *initializers_[currentlyInitializedServiceIndex_];
    Log::InfoFormat("Initialize service of type '{0}'", initializer.ToString());
    const auto& ignored = servicesFacadeConfigNode_->ignoredInitializationFailureTypes;
    bool ignoredFailure = std::find(ignored.begin(), ignored.end(),
                                    initializer.ServiceType()->FullName()) != ignored.end();
    // A failure is passed over when the service does not insist on success or when its full name
    // is in the ignored list. The index then moves on as after a success.
    if (succeeded || !initializer.FailCoreInitializationOnServiceInitializationFail() ||
        ignoredFailure) {
        ++currentlyInitializedServiceIndex_;
        InitializeNext();
        return;
    }
    Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                     initializer.ServiceType()->FullName());
    Fail();
}

void CoreInitializer::Fail() {
    // Whatever started is stopped again first, so a later start never meets a second instance.
    ++generation_;
    // isInitializing_ stays true until the services have stopped, so another Initialize is refused
    // in the meantime. The list may only be cleared in the callback, because stopping works
    // through it by index.
    DeinitializeServices(true, [this] {
        ClearInstances();
        initializers_.clear();
        FinishInitialization(false);
    });
}

void CoreInitializer::FinishInitialization(bool succeeded) {
    Log::InfoFormat("'{0}' initialization finished with {1}.", facade_.typeName,
                    succeeded ? "success" : "failure");
    // The state is settled before the callback runs, so the callback may call Initialize or
    // Deinitialize itself. Taking the callback out of its member first means it runs once and
    // leaves room for a new one.
    isInitializing_ = false;
    isInitialized_ = succeeded;
    currentlyInitializedServiceIndex_ = 0;
    if (Callback callback = std::exchange(initializationCallback_, nullptr)) {
        callback(succeeded);
    }
}

void CoreInitializer::Deinitialize(bool clearInstances, std::function<void()> callback) {
    // Also taken while a start is still running, which is therefore not cancelled. The callback is
    // still called, so a caller waiting for the stop is not left hanging.
    if (!isInitialized_) {
        Log::Warning("Cannot start deinitialization process until Core is initialized.");
        if (callback) {
            callback();
        }
        return;
    }
    if (isDeinitializing_) {
        Log::Warning(
            "Core is being deinitialized. Cannot start another deinitialization process until "
            "current one is finished.");
        if (callback) {
            callback();
        }
        return;
    }
    isDeinitializing_ = true;
    deinitializationCallback_ = std::move(callback);
    Log::InfoFormat("Deinitializing Core class of type '{0}'", facade_.typeName);
    // Passing false stops every service in the list, including those whose failed start was passed
    // over.
    DeinitializeServices(false, [this, clearInstances] {
        if (clearInstances) {
            ClearInstances();
        }
        if (config_) {
            config_->ClearWeakReferences();
        }
        // Without this reset LoadLocalConfig would return early at the next start and keep the old
        // configuration.
        config_.reset();
        servicesFacadeConfigNode_.reset();
        if (facade_.setConfig) {
            facade_.setConfig(nullptr);
        }
        initializers_.clear();
        // The flags change only after everything has stopped, so Initialize is refused until then,
        // but may be called from the callback below.
        isInitialized_ = false;
        isDeinitializing_ = false;
        if (auto done = std::exchange(deinitializationCallback_, nullptr)) {
            done();
        }
    });
}

void CoreInitializer::DeinitializeServices(bool startedOnly, std::function<void()> done) {
    deinitializeStartedOnly_ = startedOnly;
    // An empty list gives -1, and DeinitializeNext then goes straight on to the remote handler.
    deinitializeIndex_ = static_cast<int>(initializers_.size()) - 1;
    deinitializeDone_ = [this, done = std::move(done)] { DeinitializeRemoteConfigHandler(done); };
    DeinitializeNext();
}

void CoreInitializer::DeinitializeNext() {
    // Works like the loop in InitializeNext: a service that stops synchronously leaves a request
    // instead of nesting.
    if (inDeinitializeLoop_) {
        deinitializeNextRequested_ = true;
        return;
    }
    inDeinitializeLoop_ = true;
    do {
        deinitializeNextRequested_ = false;
        // After a failed start, services that are not initialized are skipped. With four services
        // of which only 0 and 1 started, the index falls from 3 to 1, those two are stopped in the
        // order 1, 0, and -1 ends the walk.
        while (deinitializeIndex_ >= 0 && deinitializeStartedOnly_ &&
               !initializers_[deinitializeIndex_]->IsServiceInitialized()) {
            --deinitializeIndex_;
        }
        if (deinitializeIndex_ < 0) {
            inDeinitializeLoop_ = false;
            // Moved out before the call, because the continuation may lead to a new start and a
            // new stop, which sets this member again.
            if (auto done = std::exchange(deinitializeDone_, nullptr)) {
                done();
            }
            return;
        }
        CoreServiceInitializer& initializer = *initializers_[deinitializeIndex_];
        Log::InfoFormat("Deinitialize service of type '{0}'", initializer.ToString());
        initializer.Deinitialize([this] {
            // The index moves only when the service reports its stop, so a service is not stopped
            // before the ones above it have finished.
            --deinitializeIndex_;
            DeinitializeNext();
        });
    } while (deinitializeNextRequested_);
    inDeinitializeLoop_ = false;
}

void CoreInitializer::DeinitializeRemoteConfigHandler(std::function<void()> done) {
    // Without a handler the stop still has to continue, so done is called directly.
    if (!remoteConfigHandler_) {
        done();
        return;
    }
    remoteConfigHandler_->Deinitialize([this, done = std::move(done)] {
        if (facade_.setRemoteConfigHandler) {
            facade_.setRemoteConfigHandler(nullptr);
        }
        // The handler may still be inside its own Deinitialize; it is released with the host.
        retiredRemoteConfigHandlers_.push_back(std::move(remoteConfigHandler_));
        done();
    });
}

void CoreInitializer::ClearInstances() {
    // The initializers themselves stay in the list; callers that need it empty clear it
    // afterwards.
    for (const auto& initializer : initializers_) {
        initializer->ClearServiceInstance();
    }
}

}  // namespace framework
