#include "monetization/identity/IdentityRegistration.h"

#include "framework/config/ConfigNode.h"
#include "framework/core/CoreService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/json/JsonFields.h"
#include "framework/reflection/TypeRegistry.h"
#include "framework/threading/IEngineHostService.h"
#include "monetization/identity/AdvertisementsConfigNode.h"
#include "monetization/identity/AdvertisementsService.h"
#include "monetization/identity/AdvertisingIdConfigNode.h"
#include "monetization/identity/AndroidAdvertisingIdService.h"
#include "monetization/identity/AndroidAdvertisingIdentifierStatusProvider.h"
#include "monetization/identity/ApplicationMetadataConfigNode.h"
#include "monetization/identity/ApplicationMetadataService.h"

namespace game {

using framework::ConfigNode;
using framework::CoreService;
using framework::ICoreService;
using framework::InitializeAfterServicesAttribute;
using framework::JsonFields;
using framework::ServiceIdentifyingTypeAttribute;

void RegisterIdentityServiceTypes(framework::TypeRegistry& registry) {
    registry.RegisterInterface<IAdvertisingIdService, ICoreService>(IAdvertisingIdService::FullName)
        .With(ServiceIdentifyingTypeAttribute{});
    registry.Register<AdvertisingIdService, CoreService, IAdvertisingIdService>(
        AdvertisingIdService::FullName);
    // Its bounded wait runs on the engine-callback host.
    registry.Register<AndroidAdvertisingIdService, AdvertisingIdService>(
                AndroidAdvertisingIdService::FullName)
        .With(InitializeAfterServicesAttribute::Of<framework::IEngineHostService>());

    registry.RegisterInterface<IAdvertisementsService, ICoreService>(
                IAdvertisementsService::FullName)
        .With(ServiceIdentifyingTypeAttribute{});
    registry.Register<AdvertisementsService, CoreService, IAdvertisementsService>(
                AdvertisementsService::FullName)
        .With(InitializeAfterServicesAttribute::Of<framework::IEngineHostService>());
    registry.Register<AdvertisingIdentifierStatusProvider>(
        AdvertisingIdentifierStatusProvider::FullName);
    registry.Register<AndroidAdvertisingIdentifierStatusProvider,
                      AdvertisingIdentifierStatusProvider>(
        AndroidAdvertisingIdentifierStatusProvider::FullName);

    registry.RegisterInterface<IApplicationMetadataService, ICoreService>(
                IApplicationMetadataService::FullName)
        .With(ServiceIdentifyingTypeAttribute{});
    registry.Register<ApplicationMetadataService, CoreService, IApplicationMetadataService>(
        ApplicationMetadataService::FullName);

    registry.Register<AdvertisingIdConfigNode, ConfigNode>(AdvertisingIdConfigNode::FullName)
        .With(JsonFields<AdvertisingIdConfigNode>()
                  .Base<ConfigNode>()
                  .Field("maskAdvertisingIdConsentValueWhenNotRequired",
                         &AdvertisingIdConfigNode::maskAdvertisingIdConsentValueWhenNotRequired)
                  .Field("editorAdvertisingIdConsentStatus",
                         &AdvertisingIdConfigNode::editorAdvertisingIdConsentStatus)
                  .Field("editorAdvertisingId", &AdvertisingIdConfigNode::editorAdvertisingId)
                  .List());
    registry.Register<AdvertisingIdentifierStatus>(AdvertisingIdentifierStatus::FullName)
        .With(JsonFields<AdvertisingIdentifierStatus>()
                  .Field("advertisingIdentifier",
                         &AdvertisingIdentifierStatus::advertisingIdentifier)
                  .Field("errorMessage", &AdvertisingIdentifierStatus::errorMessage)
                  .Field("isSupported", &AdvertisingIdentifierStatus::isSupported)
                  .List());
    registry.Register<AdvertisementsConfigNode, ConfigNode>(AdvertisementsConfigNode::FullName)
        .With(JsonFields<AdvertisementsConfigNode>()
                  .Base<ConfigNode>()
                  .Field("editorAdvertisementIdentifierStatus",
                         &AdvertisementsConfigNode::editorAdvertisementIdentifierStatus)
                  .List());
    registry.Register<LocalizedPrivacyPolicyUrls>(LocalizedPrivacyPolicyUrls::FullName)
        .With(JsonFields<LocalizedPrivacyPolicyUrls>()
                  .Field("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode)
                  .Field("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl)
                  .Field("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl)
                  .List());
    registry
        .Register<ApplicationMetadataConfigNode, ConfigNode>(
            ApplicationMetadataConfigNode::FullName)
        .With(JsonFields<ApplicationMetadataConfigNode>()
                  .Base<ConfigNode>()
                  .Field("companyIndex", &ApplicationMetadataConfigNode::companyIndex)
                  .Field("termsOfServiceUrl", &ApplicationMetadataConfigNode::termsOfServiceUrl)
                  .Field("privacyPolicyUrl", &ApplicationMetadataConfigNode::privacyPolicyUrl)
                  .Field("localizedUrls", &ApplicationMetadataConfigNode::localizedUrls)
                  .Field("advertisingAttributionReportEndpoint",
                         &ApplicationMetadataConfigNode::advertisingAttributionReportEndpoint)
                  .Field("appStoreId", &ApplicationMetadataConfigNode::appStoreId)
                  .List());
}

}  // namespace game
