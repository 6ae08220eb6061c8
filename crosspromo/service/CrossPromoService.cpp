/*
 * Starts and stops the cross-promotion service and routes its calls. A start reads the config
 * node, copies the unit settings under a lock and creates the waterfall source by type name;
 * targets, filter and controllers are then set up before the source receives the controller
 * lookup. Ad lookups take the default placement from the copied settings and ask the unit's
 * controller on the calling thread. Impressions and clicks are handed to the main thread, where
 * the targets become the steps of a chain. A stop undoes the start, including one that got only as
 * far as reading the node.
 */
#include "crosspromo/service/CrossPromoService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "crosspromo/ads/Banner.h"
#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/ads/Interstitial.h"
#include "crosspromo/ads/Rewarded.h"
#include "crosspromo/downloads/AssetsDownloadManager.h"
#include "crosspromo/service/TargetChain.h"
#include "crosspromo/targets/LocalAdFilter.h"
#include "crosspromo/units/BannerController.h"
#include "crosspromo/units/EmbeddedSquareController.h"
#include "crosspromo/units/InterstitialController.h"
#include "crosspromo/units/RewardedController.h"
#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/core/ServiceTypeName.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/threading/ThreadUtility.h"

namespace game {

using framework::Log;

namespace {

constexpr TargetChain::Texts kImpressionTexts{
    "[cp] Error when processing impression.\n{0}",
    "[cp] Could not find suitable target for impression!"};
constexpr TargetChain::Texts kClickTexts{"[cp] Error when processing click.\n{0}",
                                         "[cp] Could not find suitable target for invoking click!"};

// Start, stop and the settings copy walk this list; a unit left out would get no controller
// initialisation and an empty default placement.
constexpr AdUnit kUnits[] = {AdUnit::EmbeddedSquare, AdUnit::Banner, AdUnit::Interstitial,
                             AdUnit::Rewarded};

// Turns a unit into its slot in the four-element settings array, so Rewarded gives 3. A value such
// as 4 throws here instead of reading past the end of the array.
std::size_t IndexOf(AdUnit adUnit) {
    if (!IsKnownAdUnit(adUnit)) {
        throw framework::ArgumentOutOfRangeException(
            "adUnit", "Specified argument was out of the range of valid values.");
    }
    return static_cast<std::size_t>(adUnit);
}

// The unit's record in the node; the unit is one of the four.
AdUnitConfiguration& RecordOf(CrossPromoConfigNode& node, AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare:
            return node.embeddedSquareConfiguration;
        case AdUnit::Banner:
            return node.bannerConfiguration;
        case AdUnit::Interstitial:
            return node.interstitialConfiguration;
        // Leaves the switch so that every path returns a record. An unknown value would end up
        // with the rewarded record too, so callers check the unit first or take it from kUnits.
        case AdUnit::Rewarded:
            break;
    }
    return node.rewardedConfiguration;
}

// Highest priority first; equal priorities keep the registry's order.
template <class Target>
void SortByPriority(std::vector<std::shared_ptr<Target>>& targets) {
    // Priorities 1, 5, 5 become 5, 5, 1, and the two fives stay in the order they came in.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

// Every registered concrete class of the contract, created without arguments and initialised.
template <class Target>
std::vector<std::shared_ptr<Target>> CreateAll() {
    std::vector<std::shared_ptr<Target>> targets;
    const framework::TypeInfo* contract = framework::ReflectionUtility::Registry().TypeOf<Target>();
    if (contract == nullptr) {
        return targets;
    }
    for (const framework::TypeInfo* type :
         framework::ReflectionUtility::GetInheritingTypes(*contract)) {
        // The try covers one type at a time: a target that throws while being created or
        // initialised is logged and left out, and the remaining types still get their turn.
        try {
            std::shared_ptr<Target> target =
                framework::ReflectionUtility::Registry().CreateInstance<Target>(type);
            if (!target) {
                continue;
            }
            target->Initialize();
            targets.push_back(std::move(target));
        } catch (const std::exception& error) {
            Log::ErrorFormat("[cp] Could not create the target '{0}'.\n{1}", type->FullName(),
                             error.what());
        }
    }
    // Sorting comes after the loop, so each priority is read from a target that is already
    // initialised.
    SortByPriority(targets);
    return targets;
}

}  // namespace

// The controllers receive this service while members declared after them, such as the settings
// lock and the unit settings, are not constructed yet. Their constructors may keep the reference
// but must not call back through it.
CrossPromoService::CrossPromoService()
    : embeddedSquareController_(std::make_unique<EmbeddedSquareController>(*this)),
      interstitialController_(std::make_unique<InterstitialController>(*this)),
      bannerController_(std::make_unique<BannerController>(*this)),
      rewardedController_(std::make_unique<RewardedController>(*this)),
      adFilter_(std::make_unique<LocalAdFilter>()),
      downloads_(std::make_shared<game::AssetsDownloadManager>()) {
    // A default node supplies the settings until the real one is read, so GetUnitSettings answers
    // from the start, for example with 2 ads in advance for the embedded square.
    CrossPromoConfigNode defaults;
    CopyUnitSettings(defaults);
}

CrossPromoService::~CrossPromoService() = default;

void CrossPromoService::Initialize() {
    if (IsInitialized()) {
        Log::WarningFormat("Cannot initialize service of type '{0}'. It's already initialized.",
                           FullName);
        return;
    }
    InitializeService();
}

void CrossPromoService::InitializeService() {
    const auto& config = framework::Core::Config();
    // A missing configuration is treated like an unreadable node: both leave the pointer null and
    // end the start below.
    configNode_ =
        config ? config->GetDeserializedPropertyTree<CrossPromoConfigNode>(ConfigKey) : nullptr;
    if (!configNode_) {
        Log::ErrorFormat(
            "Could not initialize Cross-Promotion service. The node \"{0}\" cannot be read.",
            ConfigKey);
        return;
    }
    if (configNode_->maximumConcurrentDownloads < 1) {
        Log::WarningFormat(
            "[CP] \"{0}/maximumConcurrentDownloads\" is {1}; one download at a time is used.",
            ConfigKey, configNode_->maximumConcurrentDownloads);
    }
    // The clamp turns 0 or -2 into 1, while 3 stays 3. The node itself keeps the configured
    // number.
    downloads_->SetMaximumActiveDownloads(std::max(configNode_->maximumConcurrentDownloads, 1));
    CopyUnitSettings(*configNode_);
    {
        // The flag is raised only after the copy above, so a thread that sees it set also finds
        // the node's settings and not the built-in defaults.
        std::lock_guard lock(settingsLock_);
        hasConfiguration_ = true;
    }
    // A patch of the node refreshes only the copied unit settings; the download limit applied
    // above is not set again. The handler dereferences configNode_, so it must be unsubscribed
    // before that pointer is reset.
    configUpdates_ =
        configNode_->UpdatedExternally().Subscribe([this] { CopyUnitSettings(*configNode_); });

    if (configNode_->waterfallsSource.empty()) {
        Log::Error(
            "Could not initialize Cross-Promotion service. The waterfall source is not set!");
        return;
    }
    if (!CreateWaterfallsSource(configNode_->waterfallsSource)) {
        Log::Error(
            "Could not initialize Cross-Promotion service. The waterfall source instance type is "
            "not assignable to IWaterfallsSource!");
        return;
    }
    // Set before the targets and controllers are initialised, so whatever they run during their
    // own start already sees the service as initialised.
    isInitialized_.store(true);

    CreateTargets();
    adFilter_->Initialize();
    for (AdUnit unit : kUnits) {
        GetAdUnitController(unit).Initialize();
    }
    // The source comes last because this lookup gives it access to the controllers, which have to
    // be initialised by then. The lookup captures the service and must not be used after its
    // destruction.
    waterfallsSource_->Initialize(
        [this](AdUnit unit) -> IAdUnitController& { return GetAdUnitController(unit); });
}

bool CrossPromoService::CreateWaterfallsSource(const std::string& typeName) {
    const framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    const framework::TypeInfo* type = registry.GetTypeIncludingFormerNames(typeName);
    const framework::TypeInfo* contract = registry.TypeOf<IWaterfallsSource>();
    // Only a registered type that implements the contract is ever created.
    if (type == nullptr || contract == nullptr || !type->InheritsOrImplements(*contract) ||
        !type->CanCreate()) {
        return false;
    }
    try {
        waterfallsSource_ = registry.CreateInstance<IWaterfallsSource>(type);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Could not create the waterfall source '{0}'.\n{1}", typeName,
                         error.what());
        // A throw leaves the pointer as it was, possibly holding a source set earlier, so it is
        // cleared to make the result below false.
        waterfallsSource_.reset();
    }
    return waterfallsSource_ != nullptr;
}

void CrossPromoService::CreateTargets() {
    targets_.impression = CreateAll<IImpressionTarget>();
    targets_.click = CreateAll<IClickTarget>();
}

void CrossPromoService::CopyUnitSettings(CrossPromoConfigNode& node) {
    std::array<UnitSettings, 4> settings;
    for (AdUnit unit : kUnits) {
        const AdUnitConfiguration& record = RecordOf(node, unit);
        settings[IndexOf(unit)] = {record.defaultPlacementIdentifier,
                                   record.adsDownloadedInAdvance};
    }
    // The new array is built before the lock is taken and moved in as a whole, so readers on other
    // threads see either the old settings of all units or the new ones, and wait only briefly.
    std::lock_guard lock(settingsLock_);
    unitSettings_ = std::move(settings);
}

void CrossPromoService::Deinitialize() {
    // The source is stopped before the controllers it can reach through its lookup.
    if (waterfallsSource_) {
        waterfallsSource_->Deinitialize();
    }
    if (configNode_ && configUpdates_ != 0) {
        configNode_->UpdatedExternally().Unsubscribe(configUpdates_);
        configUpdates_ = 0;
    }
    {
        // Lookups without a placement find nothing from here on. The copied settings stay, so
        // GetUnitSettings keeps answering with the last values.
        std::lock_guard lock(settingsLock_);
        hasConfiguration_ = false;
    }
    // A start that failed after reading the node has already subscribed and raised the flag, which
    // is why both are undone before this check. Targets, filter and controllers were not
    // initialised in that case and are skipped.
    if (!IsInitialized()) {
        configNode_.reset();
        return;
    }
    for (const auto& target : targets_.impression) {
        target->Deinitialize();
    }
    targets_.impression.clear();
    for (const auto& target : targets_.click) {
        target->Deinitialize();
    }
    targets_.click.clear();
    for (AdUnit unit : kUnits) {
        GetAdUnitController(unit).Deinitialize();
    }
    adFilter_->Deinitialize();
    downloads_->StopAllDownloads();
    configNode_.reset();
    isInitialized_.store(false);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit) {
    UnitSettings settings;
    {
        // The settings are copied out and the lock is released before the controller is asked, so
        // this lock is not held while the controller works. An unknown unit such as 7 gives false
        // while no node is read, and throws from IndexOf afterwards.
        std::lock_guard lock(settingsLock_);
        if (!hasConfiguration_) {
            return false;
        }
        settings = unitSettings_[IndexOf(adUnit)];
    }
    return IsAdAvailable(adUnit, settings.defaultPlacementIdentifier);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
    if (placement.empty()) {
        return false;
    }
    return GetAdUnitController(adUnit).IsAdAvailableForPlacement(placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit) {
    UnitSettings settings;
    {
        std::lock_guard lock(settingsLock_);
        if (!hasConfiguration_) {
            return nullptr;
        }
        settings = unitSettings_[IndexOf(adUnit)];
    }
    return GetAd(adUnit, settings.defaultPlacementIdentifier);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
    // An empty placement is passed on to the controller here, whereas IsAdAvailable answers it
    // without asking one.
    return GetAdUnitController(adUnit).GetAdForPlacement(placement);
}

AdUnit CrossPromoService::ConvertTypeToAdUnit(const std::type_info& type) {
    // The comparison is by exact type, so a class derived from Banner does not count as a banner
    // and reaches the throw.
    if (type == typeid(Banner)) {
        return AdUnit::Banner;
    }
    if (type == typeid(EmbeddedSquare)) {
        return AdUnit::EmbeddedSquare;
    }
    if (type == typeid(Interstitial)) {
        return AdUnit::Interstitial;
    }
    if (type == typeid(Rewarded)) {
        return AdUnit::Rewarded;
    }
    throw framework::ArgumentException("Unsupported ad type: " + framework::ServiceTypeName(type));
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare:
            return *embeddedSquareController_;
        case AdUnit::Banner:
            return *bannerController_;
        case AdUnit::Interstitial:
            return *interstitialController_;
        case AdUnit::Rewarded:
            return *rewardedController_;
    }
    throw framework::ArgumentOutOfRangeException(
        "adUnit", "Specified argument was out of the range of valid values.");
}

AdUnitConfiguration& CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) {
    // Called only for its range check: without it, RecordOf would hand out the rewarded record for
    // an unknown unit.
    IndexOf(adUnit);
    if (!configNode_) {
        throw framework::InvalidOperationException(
            "The \"CrossPromo\" node is read when the cross-promotion service starts.");
    }
    // The reference points into the node, which Deinitialize lets go, so callers must not keep it
    // beyond that.
    return RecordOf(*configNode_, adUnit);
}

CrossPromoService::UnitSettings CrossPromoService::GetUnitSettings(AdUnit adUnit) const {
    std::lock_guard lock(settingsLock_);
    return unitSettings_[IndexOf(adUnit)];
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args) {
    return adFilter_ && adFilter_->CanShowAd(args);
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& adInfo) {
    try {
        // When moving the queue throws, the impression is logged and not offered to the targets.
        GetAdUnitController(adUnit).AdvanceQueue(adInfo.placementIdentifier);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", error.what());
        return;
    }
    // The ad info is captured by value because the work may run after the caller's object is gone.
    OnMainThread([this, adUnit, adInfo] { RunImpressionTargets(adUnit, adInfo); });
}

void CrossPromoService::RunImpressionTargets(AdUnit adUnit, const DisplayedAdInfo& adInfo) {
    // This needs its own try: when the work is run later by the main-thread queue, the caller's
    // handler is no longer on the stack.
    try {
        std::vector<TargetChain::Step> steps;
        for (const auto& target : targets_.impression) {
            // Each step owns its target and a copy of the ad info, so it stays valid even after
            // Deinitialize has emptied the list.
            steps.push_back(
                [target, adUnit, adInfo] { return target->ExecuteImpression(adUnit, adInfo); });
        }
        TargetChain::Run(std::move(steps), kImpressionTexts, {});
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", error.what());
    }
}

void CrossPromoService::ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& adInfo,
                                          std::function<void()> completed) {
    // Copies of `finish` share this one slot, and the exchange empties it before the callback
    // runs. If the chain completes and then throws, the second call from RunClickTargets finds
    // nothing and the callback still runs once. An empty callback is skipped. The exchange is not
    // atomic, so calls must come on the main thread.
    auto shared = std::make_shared<std::function<void()>>(std::move(completed));
    auto finish = [shared] {
        if (auto callback = std::exchange(*shared, nullptr)) {
            callback();
        }
    };
    // `finish` is also the fallback, so the caller hears back even when the service is gone before
    // the work runs.
    OnMainThread([this, adUnit, adInfo, finish] { RunClickTargets(adUnit, adInfo, finish); },
                 finish);
}

void CrossPromoService::RunClickTargets(AdUnit adUnit, const DisplayedAdInfo& adInfo,
                                        std::function<void()> completed) {
    try {
        std::vector<TargetChain::Step> steps;
        for (const auto& target : targets_.click) {
            steps.push_back(
                [target, adUnit, adInfo] { return target->ExecuteClick(adUnit, adInfo); });
        }
        // `completed` is not moved into the chain because the handler below may still have to call
        // it.
        TargetChain::Run(std::move(steps), kClickTexts, completed);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing click.\n {0}.", error.what());
        completed();
    }
}

void CrossPromoService::OnMainThread(std::function<void()> work, std::function<void()> orElse) {
    // The work captures a raw pointer to the service, and this token tells whether it still
    // exists. The check holds only if the service is destroyed on the main thread, since otherwise
    // it could vanish between check and work. Deinitialize does not expire the token: work queued
    // before a stop still runs, with whatever targets are then left.
    std::weak_ptr<int> alive = lifetime_;
    framework::ThreadUtility::ExecuteOnMainThread(
        [alive, work = std::move(work), orElse = std::move(orElse)] {
            if (!alive.expired()) {
                work();
            } else if (orElse) {
                orElse();
            }
        });
}

}  // namespace game
