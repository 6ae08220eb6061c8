/*
 * Builds the list of consent views from configuration and runs requests for consent through it.
 * InitializeService has to come first: until it creates the status controller, reads give Unknown
 * and asks end at once with an error. AskForConsentAsync joins the running ConsentAsking, queues
 * behind it or starts a new one, and OnAskingFinished merges the queue into the next run. A
 * finished run and the management view both hand their answers to ApplyConsentStatusChange, which
 * writes, announces and saves them. Future callbacks that capture the service first check
 * lifetime_, a token released on destruction.
 */
#include "monetization/consent/ConsentService.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"
#include "monetization/consent/ConsentAsking.h"

namespace game {

using framework::Log;

namespace {

constexpr const char* ServiceName = "ConsentService";
constexpr const char* ConfigNodeName = "ConsentConfigNode";

// Ranks a mask by its earliest type in ConsentPriority. Analytics with AdvertisingIdentifier stops
// at index 1, AdvertisingIdentifier alone gives 4, and a mask with none of the listed types gives
// INT_MAX and sorts last.
int PriorityIndex(ConsentType mask) {
    for (std::size_t i = 0; i < ConsentService::ConsentPriority.size(); ++i) {
        if (Contains(mask, ConsentService::ConsentPriority[i])) {
            return static_cast<int>(i);
        }
    }
    return INT_MAX;
}

}  // namespace

ConsentService::ConsentService() = default;

ConsentService::~ConsentService() {
    // The token goes first, so a callback set off while the members are torn down finds it expired
    // and leaves the service alone.
    lifetime_.reset();
    currentAsking_.reset();
}

void ConsentService::InitializeService() {
    const auto& config = framework::Core::Config();
    auto subtree = config ? config->GetPropertyTree(ConsentConfigNode::ConfigKey) : nullptr;
    // Returning here leaves consentStatusController_ null, the state that the other methods test
    // for.
    if (subtree == nullptr) {
        Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", ConfigNodeName,
                         ServiceName);
        return;
    }
    configNode_ = config->GetConfigNode<ConsentConfigNode>();
    // With the subtree present but no node, a default node stands in: it has no views, so later
    // code needs no null check on configNode_.
    if (configNode_ == nullptr) {
        configNode_ = std::make_shared<ConsentConfigNode>();
    }
    consentStatusController_ =
        std::make_unique<ConsentStatusController>(configNode_->consentStatusDataTypeName);
    // Listeners attach to the service's own event, which outlives the controller, so they stay
    // connected when the service is deinitialized and set up again.
    controllerChanges_ = consentStatusController_->ConsentStatusChanged.Connect(
        [this](ConsentType type, ConsentStatus status) { consentStatusChanged_.Raise(type, status); });
    // Has to precede the automatic ask, which is refused for types not yet in
    // supportedConsentTypes_.
    BuildConsentViews();

    std::optional<ConsentType> automaticMask;
    // An absent entry and an empty selection differ. Without the entry the optional stays unset
    // and every Unknown type is asked for; with it, but with no automatic view, the mask is None
    // and nothing is asked. An automatic Analytics entry beside a manual Profiling entry gives
    // just Analytics.
    if (subtree->FindEntry("consentTypeViewConfigurations") != nullptr) {
        ConsentType mask = ConsentType::None;
        for (const ConsentTypeViewConfiguration& configuration :
             configNode_->consentTypeViewConfigurations) {
            if (configuration.askForConsentAutomatically &&
                !configuration.consentViewTypeName.empty()) {
                mask = mask | configuration.consentType;
            }
        }
        automaticMask = mask;
    }
    AskForConsentAutomatically(automaticMask);
}

// Clears what BuildConsentViews adds to, since it appends views and widens the supported mask; a
// second initialization would otherwise keep the old ones. lifetime_ stays, because the service
// object itself lives on.
void ConsentService::DeinitializeService() {
    queuedAsks_.clear();
    currentAsking_.reset();
    openManagementViews_.clear();
    consentViewsInfo_.clear();
    consentConfigurationView_.reset();
    supportedConsentTypes_ = ConsentType::None;
    // Disconnected while the controller that owns the event still exists.
    controllerChanges_.Disconnect();
    consentStatusController_.reset();
    configNode_.reset();
}

const framework::TypeInfo* ConsentService::ResolveViewType(const std::string& typeName) const {
    framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    const framework::TypeInfo* type = registry.GetTypeIncludingFormerNames(typeName);
    if (type == nullptr) {
        Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", ServiceName,
                         typeName, ConfigNodeName);
        return nullptr;
    }
    const framework::TypeInfo* view = registry.TypeOf<IConsentView>();
    // Checked while the list is built, so a type that could not be created as a view never counts
    // as supporting its consent types.
    if (view == nullptr || !type->InheritsOrImplements(*view) || !type->CanCreate()) {
        Log::ErrorFormat("{0} consent view type '{1}' is not a consent view. Check '{2}'.",
                         ServiceName, typeName, ConfigNodeName);
        return nullptr;
    }
    return type;
}

void ConsentService::BuildConsentViews() {
    for (const ConsentTypeViewConfiguration& configuration :
         configNode_->consentTypeViewConfigurations) {
        if (configuration.consentViewTypeName.empty()) {
            continue;
        }
        const framework::TypeInfo* type = ResolveViewType(configuration.consentViewTypeName);
        if (type == nullptr) {
            continue;
        }
        // Entries that resolve to the same type are merged, so the view is shown once per run:
        // Analytics in one entry and Profiling in another become a single entry for both.
        auto shared = std::find_if(consentViewsInfo_.begin(), consentViewsInfo_.end(),
                                   [type](const ConsentViewInfo& info) {
                                       return info.consentViewType == type;
                                   });
        if (shared == consentViewsInfo_.end()) {
            consentViewsInfo_.push_back({type, configuration.consentType});
        } else {
            shared->consentType = shared->consentType | configuration.consentType;
        }
        supportedConsentTypes_ = supportedConsentTypes_ | configuration.consentType;
    }
    // Stable: views of equal priority keep the configuration's order.
    std::stable_sort(consentViewsInfo_.begin(), consentViewsInfo_.end(),
                     [](const ConsentViewInfo& a, const ConsentViewInfo& b) {
                         return PriorityIndex(a.consentType) < PriorityIndex(b.consentType);
                     });
    if (!configNode_->consentManagementViewTypeName.empty()) {
        if (const framework::TypeInfo* type =
                ResolveViewType(configNode_->consentManagementViewTypeName)) {
            // The management view is not added to the list or to the supported mask, so naming a
            // view only here does not make its types available to AskForConsentAsync.
            auto shared = std::find_if(consentViewsInfo_.begin(), consentViewsInfo_.end(),
                                       [type](const ConsentViewInfo& info) {
                                           return info.consentViewType == type;
                                       });
            consentConfigurationView_ =
                shared != consentViewsInfo_.end() ? *shared : ConsentViewInfo{type, ConsentType::All};
        }
    }
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType consentType) const {
    // A mask of several types has no one status to return; GetConsentStatuses(mask) answers for
    // those.
    if (!IsSingleConsentType(consentType)) {
        Log::WarningFormat(
            "{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of "
            "bitmask.",
            ServiceName, "GetConsentStatus", "consentType");
        return ConsentStatus::Unknown;
    }
    return consentStatusController_ ? consentStatusController_->GetConsentStatus(consentType)
                                    : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType mask, ConsentStatus status) {
    if (consentStatusController_ == nullptr) {
        return;
    }
    // The controller is given single types, so a mask of Analytics and Profiling becomes two
    // calls.
    for (ConsentType single : ConsentTypeValues) {
        if (Contains(mask, single)) {
            consentStatusController_->SetConsentStatus(single, status);
        }
    }
}

std::map<ConsentType, ConsentStatus> ConsentService::GetConsentStatuses() const {
    std::map<ConsentType, ConsentStatus> statuses;
    for (ConsentType single : ConsentTypeValues) {
        statuses[single] = GetConsentStatus(single);
    }
    return statuses;
}

std::vector<ConsentState> ConsentService::GetConsentStatuses(ConsentType mask) const {
    std::vector<ConsentState> states;
    for (ConsentType single : ConsentTypeValues) {
        if (Contains(mask, single)) {
            states.push_back({single, GetConsentStatus(single)});
        }
    }
    return states;
}

void ConsentService::AskForConsentAutomatically(std::optional<ConsentType> automaticMask) {
    Log::InfoFormat("{0} {1}", ServiceName, "AskForConsentAutomatically");
    std::weak_ptr<bool> alive = lifetime_;
    consentStatusController_->WaitForInitialization().Then([this, alive, automaticMask] {
        // Two separate endings are covered: the token expires when the service is destroyed, while
        // DeinitializeService leaves the token alive and only drops the controller.
        if (alive.expired() || consentStatusController_ == nullptr) {
            return;
        }
        ConsentType unknown = ConsentType::None;
        for (ConsentType single : ConsentTypeValues) {
            // With an automatic mask of PrivacyPolicy and Analytics, and PrivacyPolicy already
            // answered, only Analytics is asked for.
            if (GetConsentStatus(single) == ConsentStatus::Unknown &&
                (!automaticMask || Contains(*automaticMask, single))) {
                unknown = unknown | single;
            }
        }
        if (unknown != ConsentType::None) {
            AskForConsentAsync(unknown);
        }
    });
}

framework::Future<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType mask) {
    // One unsupported type refuses the whole ask: if only Analytics is supported, asking for
    // Analytics and Profiling shows no view and returns an error naming Profiling. The failure
    // arrives as a completed future, not an exception.
    const ConsentType unsupported = Without(mask, supportedConsentTypes_);
    if (unsupported != ConsentType::None || consentStatusController_ == nullptr) {
        Log::ErrorFormat(
            "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. "
            "Configure consent views for missing types in '{4}'.",
            ServiceName, "AskForConsentAsync", ToString(unsupported),
            ToString(supportedConsentTypes_), ConfigNodeName);
        return framework::Future<ConsentViewResult>::FromResult(
            ConsentViewResult(std::string("Unable to ask for consent. Unsupported consent type.")));
    }
    if (currentAsking_ != nullptr) {
        // While PrivacyPolicy and Analytics are running, an ask for Analytics leaves no remainder
        // and joins. One for Analytics and Profiling leaves Profiling, so it is queued with its
        // full mask.
        if (Without(mask, currentAsking_->Mask()) == ConsentType::None) {
            return currentAsking_->Result();
        }
        QueuedAsk queued{mask, std::make_shared<framework::Promise<ConsentViewResult>>()};
        queuedAsks_.push_back(queued);
        return queued.result->GetFuture();
    }
    return StartAsking(mask);
}

framework::Future<ConsentViewResult> ConsentService::StartAsking(ConsentType mask) {
    auto asking = std::make_shared<ConsentAsking>(*this, mask, consentViewsInfo_);
    // Set before Start, so an ask made while the first view opens finds this run and does not
    // begin a second. The local pointer keeps the run alive through Start even if it ends there
    // and OnAskingFinished resets the member.
    currentAsking_ = asking;
    framework::Future<ConsentViewResult> result = asking->Result();
    std::weak_ptr<bool> alive = lifetime_;
    result.Then([this, alive](const ConsentViewResult&) {
        if (!alive.expired()) {
            OnAskingFinished();
        }
    });
    asking->Start();
    return result;
}

void ConsentService::OnAskingFinished() {
    currentAsking_.reset();
    if (queuedAsks_.empty()) {
        return;
    }
    // Everything that waited is asked together, in one run that all of them share.
    std::vector<QueuedAsk> waiting = std::exchange(queuedAsks_, {});
    ConsentType mask = ConsentType::None;
    // The queue was emptied first, so asks that arrive during the merged run collect separately.
    // Waiting masks of Analytics and of Profiling with Over16YearsOld become one run for all
    // three; each was checked for support before it was queued.
    for (const QueuedAsk& queued : waiting) {
        mask = mask | queued.mask;
    }
    // Every waiting caller gets the complete result, which can include types it did not ask for.
    StartAsking(mask).Then([waiting](const ConsentViewResult& result) {
        for (const QueuedAsk& queued : waiting) {
            queued.result->TrySetResult(result);
        }
    });
}

framework::Future<void> ConsentService::ApplyConsentStatusChange(
    const std::map<ConsentType, ConsentStatus>& previous, const std::vector<ConsentState>& states) {
    if (consentStatusController_ == nullptr) {
        return framework::Future<void>::Completed();
    }
    bool changed = false;
    for (const ConsentState& state : states) {
        auto before = previous.find(state.ConsentType);
        // A type missing from the snapshot counts as Unknown, so an answer of Unknown for it is no
        // change and is neither written nor announced.
        const ConsentStatus old =
            before != previous.end() ? before->second : ConsentStatus::Unknown;
        if (state.ConsentStatus == old) {
            continue;
        }
        Log::InfoFormat("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.",
                        ServiceName, "ApplyConsentStatusChange", ToString(state.ConsentType),
                        ToString(old), ToString(state.ConsentStatus));
        consentStatusController_->SetConsentStatus(state.ConsentType, state.ConsentStatus);
        consentStatusChanged_.Raise(state.ConsentType, state.ConsentStatus);
        changed = true;
    }
    if (!changed) {
        return framework::Future<void>::Completed();
    }
    // The returned future completes whether or not the save succeeded, so a failed write does not
    // hold up the caller waiting for its result.
    auto saved = std::make_shared<framework::Promise<void>>();
    consentStatusController_->SaveConsentStatuses().Then([saved](const bool& succeeded) {
        if (!succeeded) {
            Log::ErrorFormat(
                "{0} {1} could not save the consent statuses; answers given since the last save "
                "may be asked for again.",
                ServiceName, "ApplyConsentStatusChange");
        }
        saved->TrySetResult();
    });
    return saved->GetFuture();
}

// Does not pass through currentAsking_ or the queue, so it opens its view without waiting for a
// running ask.
framework::Future<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    if (!consentConfigurationView_ || consentStatusController_ == nullptr) {
        return framework::Future<ConsentViewResult>::FromResult(
            ConsentViewResult(std::string("Configuration consent view is not configured.")));
    }
    std::shared_ptr<IConsentView> view;
    try {
        view = framework::ReflectionUtility::Registry().CreateInstance<IConsentView>(
            consentConfigurationView_->consentViewType);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} {1} could not create the management view: {2}", ServiceName,
                         "OpenConsentManagementAsync", error.what());
    }
    if (view == nullptr) {
        return framework::Future<ConsentViewResult>::FromResult(
            ConsentViewResult(std::string("Configuration consent view is not configured.")));
    }
    // Taken before the view is shown, so that its answers are compared with the statuses from
    // before the user could change anything.
    const std::map<ConsentType, ConsentStatus> previous = GetConsentStatuses();
    auto result = std::make_shared<framework::Promise<ConsentViewResult>>();
    std::weak_ptr<bool> alive = lifetime_;
    // This list keeps the view alive until it answers. The callback holds a raw pointer, used just
    // to find the entry to remove and not dereferenced.
    openManagementViews_.push_back(view);
    view->Show(GetConsentStatuses(ConsentType::All))
        .Then([this, alive, previous, result, raw = view.get()](const ConsentViewResult& shown) {
            if (alive.expired()) {
                return;
            }
            std::erase_if(openManagementViews_,
                          [raw](const std::shared_ptr<IConsentView>& open) { return open.get() == raw; });
            // An error or a result without states goes to the caller as it is, with no status
            // touched.
            if (shown.HasError() || !shown.ConsentsStates) {
                result->TrySetResult(shown);
                return;
            }
            ApplyConsentStatusChange(previous, *shown.ConsentsStates).Then([result, shown] {
                result->TrySetResult(shown);
            });
        });
    return result->GetFuture();
}

}  // namespace game
