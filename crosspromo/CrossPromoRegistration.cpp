/*
 * Fills the type registry with what cross-promotion needs to be configured and run. The
 * configuration records go in first, each with the JSON names of its fields, then the interfaces,
 * then the classes that implement them, and last the service with its start-up dependencies. Each
 * type is entered under its own FullName, and the second template argument names the base or
 * interface it is registered for. A new target or waterfall source needs its own line here, with
 * its interface.
 */
#include "crosspromo/CrossPromoRegistration.h"

#include "crosspromo/pelk/PelkWaterfallSource.h"
#include "crosspromo/service/CrossPromoConfigNode.h"
#include "crosspromo/service/CrossPromoService.h"
#include "crosspromo/targets/DefaultClickTarget.h"
#include "crosspromo/targets/DefaultImpressionTarget.h"
#include "crosspromo/targets/RedirectAndOpenStoreClickTarget.h"
#include "framework/config/ConfigNode.h"
#include "framework/core/IAssetsService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/json/JsonFields.h"
#include "framework/reflection/TypeRegistry.h"
#include "monetization/consent/IConsentService.h"
#include "monetization/identity/IAdvertisingIdService.h"
#include "monetization/identity/IApplicationMetadataService.h"

namespace game {

namespace {

// Binds JSON names to record members. The quoted names are the contract with the configuration
// data: a member can be renamed freely in C++, but changing its string means changing the data as
// well.
void RegisterConfiguration(framework::TypeRegistry& registry) {
    using framework::JsonFields;
    // The shared ad unit record, listed before the records that build on it.
    registry.Register<AdUnitConfiguration>(AdUnitConfiguration::FullName)
        .With(JsonFields<AdUnitConfiguration>()
                  .Field("defaultPlacementIdentifier",
                         &AdUnitConfiguration::defaultPlacementIdentifier)
                  .Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance)
                  .List());
    // Base<AdUnitConfiguration>() refers to the record above, so the placement and download fields
    // are named once and only behaviourOnClick is added here.
    registry
        .Register<EmbeddedSquareAdUnitConfiguration, AdUnitConfiguration>(
            EmbeddedSquareAdUnitConfiguration::FullName)
        .With(JsonFields<EmbeddedSquareAdUnitConfiguration>()
                  .Base<AdUnitConfiguration>()
                  .Field("behaviourOnClick", &EmbeddedSquareAdUnitConfiguration::behaviourOnClick)
                  .List());
    // Banner, interstitial and rewarded add no fields of their own, yet each is a separate type
    // with its own FullName.
    registry
        .Register<BannerAdUnitConfiguration, AdUnitConfiguration>(
            BannerAdUnitConfiguration::FullName)
        .With(JsonFields<BannerAdUnitConfiguration>().Base<AdUnitConfiguration>().List());
    registry
        .Register<InterstitialConfiguration, AdUnitConfiguration>(
            InterstitialConfiguration::FullName)
        .With(JsonFields<InterstitialConfiguration>().Base<AdUnitConfiguration>().List());
    registry.Register<RewardedConfiguration, AdUnitConfiguration>(RewardedConfiguration::FullName)
        .With(JsonFields<RewardedConfiguration>().Base<AdUnitConfiguration>().List());
    // The root record of this configuration: it names the waterfall source and one configuration
    // for each ad unit, next to the settings shared by them.
    registry.Register<CrossPromoConfigNode, framework::ConfigNode>(CrossPromoConfigNode::FullName)
        .With(JsonFields<CrossPromoConfigNode>()
                  .Base<framework::ConfigNode>()
                  .Field("waterfallsSource", &CrossPromoConfigNode::waterfallsSource)
                  .Field("embeddedSquareConfiguration",
                         &CrossPromoConfigNode::embeddedSquareConfiguration)
                  .Field("bannerConfiguration", &CrossPromoConfigNode::bannerConfiguration)
                  .Field("interstitialConfiguration",
                         &CrossPromoConfigNode::interstitialConfiguration)
                  .Field("rewardedConfiguration", &CrossPromoConfigNode::rewardedConfiguration)
                  .Field("iosSchemaTranslationUrl", &CrossPromoConfigNode::iosSchemaTranslationUrl)
                  .Field("maximumConcurrentDownloads",
                         &CrossPromoConfigNode::maximumConcurrentDownloads)
                  .Field("storeWebHost", &CrossPromoConfigNode::storeWebHost)
                  .Field("trackingRequestTimeout", &CrossPromoConfigNode::trackingRequestTimeout)
                  .List());
}

}  // namespace

void RegisterCrossPromoServiceTypes(framework::TypeRegistry& registry) {
    RegisterConfiguration(registry);

    // The interfaces come before their implementations, which name them as their second template
    // argument.
    registry.RegisterInterface<IWaterfallsSource>(IWaterfallsSource::FullName);
    registry.RegisterInterface<IImpressionTarget>(IImpressionTarget::FullName);
    registry.RegisterInterface<IClickTarget>(IClickTarget::FullName);
    registry.Register<PelkWaterfallSource, IWaterfallsSource>(PelkWaterfallSource::FullName);
    registry.Register<RedirectAndOpenStoreClickTarget, IClickTarget>(
        RedirectAndOpenStoreClickTarget::FullName);
    registry.Register<DefaultClickTarget, IClickTarget>(DefaultClickTarget::FullName);
    registry.Register<DefaultImpressionTarget, IImpressionTarget>(
        DefaultImpressionTarget::FullName);

    // The assets service is a hard requirement because creatives are downloaded through it;
    // AssetsDownloadManager fails a download when there is none. The services in the second
    // attribute only affect the order of starting.
    registry.Register<CrossPromoService, framework::ICoreService>(CrossPromoService::FullName)
        .With(framework::RequiredServicesAttribute::Of<framework::IAssetsService>())
        // The server connector reads consent, the advertising identifier and the store
        // identifier: those services start first when they are installed.
        .With(
            framework::InitializeAfterServicesAttribute::Of<IConsentService, IAdvertisingIdService,
                                                            IApplicationMetadataService>());
}

}  // namespace game
