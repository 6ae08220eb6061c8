/*
 * Declares the consent module to two registries by string name, so that configuration and scenes
 * can refer to its types without compile-time links. RegisterConsentServiceTypes covers the
 * service, views, stores and configuration nodes; RegisterConsentComponents covers the scene
 * components. ConsentService later resolves the view names from its configuration against the
 * first registry, so a view left out here is reported there as not found. The compiler checks the
 * member pointers but not the strings beside them, which have to match the data that uses them.
 */
#include "monetization/consent/ConsentRegistration.h"

#include "framework/config/ConfigNode.h"
#include "framework/core/CoreService.h"
#include "framework/core/IDataService.h"
#include "framework/core/ILocalizationService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/json/JsonFields.h"
#include "framework/reflection/TypeRegistry.h"
#include "monetization/consent/ConsentConfigNode.h"
#include "monetization/consent/ConsentService.h"
#include "monetization/consent/stores/DataServiceConsentStatusData.h"
#include "monetization/consent/stores/SettingsConsentStatusData.h"
#include "monetization/consent/views/AdvertisingIdentifierConsentView.h"
#include "monetization/consent/views/LegalDocumentButton.h"
#include "monetization/consent/views/PrivacyPolicyView.h"
#include "monetization/consent/views/PrivacyPolicyViewConfigNode.h"
#include "monetization/consent/views/PrivacyPolicyViewController.h"
#include "monetization/consent/views/PrivacyPopupBoard.h"
#include "monetization/identity/IAdvertisingIdService.h"
#include "monetization/identity/IApplicationMetadataService.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Text.h"

namespace game {

using framework::ConfigNode;
using framework::JsonFields;

void RegisterConsentServiceTypes(framework::TypeRegistry& registry) {
    registry.RegisterInterface<IConsentService, framework::ICoreService>(IConsentService::FullName)
        .With(framework::ServiceIdentifyingTypeAttribute{});
    // After the advertising-identifier service too: asking waits for its answer.
    registry.Register<ConsentService, framework::CoreService, IConsentService>(
                ConsentService::FullName)
        .With(framework::InitializeAfterServicesAttribute::Of<
              IApplicationMetadataService, framework::IDataService,
              framework::ILocalizationService, IAdvertisingIdService>());

    // ConsentService looks this interface up with TypeOf before it accepts a view. Were it
    // unregistered, the lookup would give null and every configured view would be rejected.
    registry.RegisterInterface<IConsentView>(IConsentView::FullName);
    // Naming IConsentView as the base is what lets a view pass the InheritsOrImplements check in
    // ResolveViewType. A new view needs the same form of registration before consentViewTypeName
    // can select it.
    registry.Register<PrivacyPolicyView, IConsentView>(PrivacyPolicyView::FullName);
    registry.Register<AdvertisingIdentifierConsentView, IConsentView>(
        AdvertisingIdentifierConsentView::FullName);

    registry.RegisterInterface<IConsentStatusData>(IConsentStatusData::FullName);
    // Both stores are registered, though the configuration names one at a time:
    // consentStatusDataTypeName goes to the ConsentStatusController, which the service builds once
    // per initialization.
    registry.Register<SettingsConsentStatusData, IConsentStatusData>(
        SettingsConsentStatusData::FullName);
    registry.Register<DataServiceConsentStatusData, IConsentStatusData>(
        DataServiceConsentStatusData::FullName);

    // Registered without a base because it is an element of the node's list rather than a node of
    // its own. Its consentType is a mask, so one entry can assign several types to a view.
    registry.Register<ConsentTypeViewConfiguration>(ConsentTypeViewConfiguration::FullName)
        .With(JsonFields<ConsentTypeViewConfiguration>()
                  .Field("consentType", &ConsentTypeViewConfiguration::consentType)
                  .Field("consentViewTypeName", &ConsentTypeViewConfiguration::consentViewTypeName)
                  .Field("askForConsentAutomatically",
                         &ConsentTypeViewConfiguration::askForConsentAutomatically)
                  .List());
    // The key "consentTypeViewConfigurations" is also spelled out in
    // ConsentService::InitializeService, which tests whether the entry is present. If the two
    // spellings drift apart, that test fails and the service considers every unknown type for the
    // automatic ask instead of the entries marked for it.
    registry.Register<ConsentConfigNode, ConfigNode>(ConsentConfigNode::FullName)
        .With(JsonFields<ConsentConfigNode>()
                  .Base<ConfigNode>()
                  .Field("consentTypeViewConfigurations",
                         &ConsentConfigNode::consentTypeViewConfigurations)
                  .Field("consentManagementViewTypeName",
                         &ConsentConfigNode::consentManagementViewTypeName)
                  .Field("consentStatusDataTypeName", &ConsentConfigNode::consentStatusDataTypeName)
                  .List());
    // Each of the six popup texts has two fields, one ending in Key and one in Text: the title,
    // the content, three button labels and the cancel message. The string is the name used in the
    // data, so renaming a member leaves existing configuration readable, while changing a string
    // does not.
    registry.Register<PrivacyPolicyViewConfigNode, ConfigNode>(PrivacyPolicyViewConfigNode::FullName)
        .With(JsonFields<PrivacyPolicyViewConfigNode>()
                  .Base<ConfigNode>()
                  .Field("termsOfServiceUrl", &PrivacyPolicyViewConfigNode::termsOfServiceUrl)
                  .Field("privacyPolicyUrl", &PrivacyPolicyViewConfigNode::privacyPolicyUrl)
                  .Field("localizedUrls", &PrivacyPolicyViewConfigNode::localizedUrls)
                  .Field("companyIndex", &PrivacyPolicyViewConfigNode::companyIndex)
                  .Field("pauseGameWhenDisplayingPopup",
                         &PrivacyPolicyViewConfigNode::pauseGameWhenDisplayingPopup)
                  .Field("useLocalizationModule",
                         &PrivacyPolicyViewConfigNode::useLocalizationModule)
                  .Field("popupTitleKey", &PrivacyPolicyViewConfigNode::popupTitleKey)
                  .Field("popupContentKey", &PrivacyPolicyViewConfigNode::popupContentKey)
                  .Field("privacyPolicyButtonLabelKey",
                         &PrivacyPolicyViewConfigNode::privacyPolicyButtonLabelKey)
                  .Field("termsOfServiceButtonLabelKey",
                         &PrivacyPolicyViewConfigNode::termsOfServiceButtonLabelKey)
                  .Field("acknowledgeButtonLabelKey",
                         &PrivacyPolicyViewConfigNode::acknowledgeButtonLabelKey)
                  .Field("cancelMessageKey", &PrivacyPolicyViewConfigNode::cancelMessageKey)
                  .Field("popupTitleText", &PrivacyPolicyViewConfigNode::popupTitleText)
                  .Field("popupContentText", &PrivacyPolicyViewConfigNode::popupContentText)
                  .Field("privacyPolicyButtonLabelText",
                         &PrivacyPolicyViewConfigNode::privacyPolicyButtonLabelText)
                  .Field("termsOfServiceButtonLabelText",
                         &PrivacyPolicyViewConfigNode::termsOfServiceButtonLabelText)
                  .Field("acknowledgeButtonLabelText",
                         &PrivacyPolicyViewConfigNode::acknowledgeButtonLabelText)
                  .Field("cancelMessageText", &PrivacyPolicyViewConfigNode::cancelMessageText)
                  .List());
}

void RegisterConsentComponents(engine::ComponentRegistry& registry) {
    // The method is registered under a string so that it can be called by name. A rename in C++
    // has to leave the string alone, or callers using the name lose it.
    registry.Register<PrivacyPolicyViewController>("PrivacyPolicyViewController")
        .Method("NativePopupClosed", &PrivacyPolicyViewController::NativePopupClosed);
    // This button and the next expose the same field and method, both taken from
    // LegalDocumentButton. Only the registered component name tells them apart in a scene, so a
    // change to the shared members affects both.
    registry.Register<PrivacyPolicyButton>("PrivacyPolicyButton")
        .Field("contents", &LegalDocumentButton::contents)
        .Method("Open", &LegalDocumentButton::Open);
    registry.Register<TermsOfServiceButton>("TermsOfServiceButton")
        .Field("contents", &LegalDocumentButton::contents)
        .Method("Open", &LegalDocumentButton::Open);
    // The labels and buttons are exposed as fields for a scene to fill in, and the three handlers
    // as methods it can name. A member added to the board stays unknown to scenes until it is
    // listed here.
    registry.Register<PrivacyPopupBoard>("PrivacyPopupBoard")
        .Field("titleText", &PrivacyPopupBoard::titleText)
        .Field("contentText", &PrivacyPopupBoard::contentText)
        .Field("privacyPolicyLabel", &PrivacyPopupBoard::privacyPolicyLabel)
        .Field("termsOfServiceLabel", &PrivacyPopupBoard::termsOfServiceLabel)
        .Field("acknowledgeLabel", &PrivacyPopupBoard::acknowledgeLabel)
        .Field("cancelText", &PrivacyPopupBoard::cancelText)
        .Field("privacyPolicyButton", &PrivacyPopupBoard::privacyPolicyButton)
        .Field("termsOfServiceButton", &PrivacyPopupBoard::termsOfServiceButton)
        .Method("Accept", &PrivacyPopupBoard::Accept)
        .Method("OpenPrivacyPolicy", &PrivacyPopupBoard::OpenPrivacyPolicy)
        .Method("OpenTermsOfService", &PrivacyPopupBoard::OpenTermsOfService);
}

}  // namespace game
