/*
 * Ties the localization, assets and label types to names and field lists in two separate
 * registries. The framework registry receives records with their JSON fields and the localization
 * service with its start order, while the engine's component registry receives enums, structs and
 * components. The two public functions do this partly through file-local helpers, and nothing
 * passes between them but the registry handed in. Where a base and its derived type are both
 * registered here, the base goes first.
 */
#include "content/ContentRegistration.h"

#include "content/assets/AssetsRegistration.h"
#include "content/gametext/IgnoreLabelParameters.h"
#include "content/labels/Label.h"
#include "content/localization/BidiData.h"
#include "content/localization/LegacyLocalizationTypes.h"
#include "content/localization/LocalizationService.h"
#include "content/localization/LocalizedTextSetter.h"
#include "framework/core/IDataService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/json/JsonFields.h"
#include "framework/logging/configurator/ILoggerConfiguratorService.h"
#include "framework/reflection/TypeRegistry.h"
#include "platform/engine/ComponentRegistration.h"

namespace content {

namespace {

// Three of these records (LocaleRecord, LocaleLanguageData and LocaleDoc) are derived types that
// list no field of their own. Each names its base twice: as a template argument of Register, for
// the type relation, and in Base, for the JSON fields. The two belong together, so a change of
// base has to be made in both places.
void RegisterTranslationRecords(framework::TypeRegistry& registry) {
    using framework::JsonFields;
    registry.Register<TranslationKeyValue>(TranslationKeyValue::FullName)
        .With(JsonFields<TranslationKeyValue>()
                  .Field("key", &TranslationKeyValue::key)
                  .Field("value", &TranslationKeyValue::value)
                  .List());
    // Key and value are spelled out once, for TranslationKeyValue, and reach this record through
    // Base.
    registry.Register<LocaleRecord, TranslationKeyValue>(LocaleRecord::FullName)
        .With(JsonFields<LocaleRecord>().Base<TranslationKeyValue>().List());
    registry.Register<LanguageTranslations>(LanguageTranslations::FullName)
        .With(JsonFields<LanguageTranslations>()
                  .Field("languageName", &LanguageTranslations::languageName)
                  .Field("translationKeyValues", &LanguageTranslations::translationKeyValues)
                  .List());
    registry.Register<LocaleLanguageData, LanguageTranslations>(LocaleLanguageData::FullName)
        .With(JsonFields<LocaleLanguageData>().Base<LanguageTranslations>().List());
    // No fields: the translations are read from the configuration tree, not from this record.
    registry.Register<LanguageTranslationsCollection>(LanguageTranslationsCollection::FullName)
        .With(JsonFields<LanguageTranslationsCollection>().List());
    registry.Register<TranslationsGoogleSheetCache>(TranslationsGoogleSheetCache::FullName)
        .With(
            JsonFields<TranslationsGoogleSheetCache>()
                .Field("translationsSheetUrl", &TranslationsGoogleSheetCache::translationsSheetUrl)
                .Field("translationsSheetName",
                       &TranslationsGoogleSheetCache::translationsSheetName)
                .Field("languages", &TranslationsGoogleSheetCache::languages)
                .List());
    registry.Register<LocaleDoc, TranslationsGoogleSheetCache>(LocaleDoc::FullName)
        .With(JsonFields<LocaleDoc>().Base<TranslationsGoogleSheetCache>().List());
}

// Registers the configuration node of the localization together with the records for languages,
// fonts and bidirectional text. The node is registered under two types that share one field list,
// built by the lambda below.
void RegisterConfigNode(framework::TypeRegistry& registry) {
    using framework::JsonFields;
    // The interface has to be known by name because Language is registered against it as its base.
    // It has no field list, since an interface holds no data.
    registry.RegisterInterface<framework::ILanguage>("Tessaron.Localization.ILanguage");
    registry.Register<Language, framework::ILanguage>(Language::FullName)
        .With(JsonFields<Language>()
                  .Field("name", &Language::name)
                  .Field("isSupported", &Language::isSupported)
                  .Field("translatedName", &Language::translatedName)
                  .Field("rightToLeft", &Language::rightToLeft)
                  .Field("cultureInfoName", &Language::cultureInfoName)
                  .List());
    registry.Register<FontConfiguration>(FontConfiguration::FullName)
        .With(JsonFields<FontConfiguration>()
                  .Field("fontName", &FontConfiguration::fontName)
                  .Field("lineHeightOffset", &FontConfiguration::lineHeightOffset)
                  .Field("unsupportedLanguages", &FontConfiguration::unsupportedLanguages)
                  .List());
    // Builds the field list for whichever node type the argument stands for. The argument is an
    // empty std::type_identity tag: only its type is used, so no configuration node is constructed
    // to make the list. A field added here reaches both registrations below, so it must be
    // reachable as a member of both node types.
    auto fields = [](auto node) {
        using Node = typename decltype(node)::type;
        // JsonFields<Node> depends on a template parameter, so the word template is required
        // before Base; without it the compiler would read the angle bracket as a less-than sign.
        return JsonFields<Node>()
            .template Base<framework::ConfigNode>()
            .Field("useSystemLanguageDetectionInEditor", &Node::useSystemLanguageDetectionInEditor)
            .Field("languagesSheetUrl", &Node::languagesSheetUrl)
            .Field("languagesDocSheetName", &Node::languagesDocSheetName)
            .Field("translationsGoogleSheetCache", &Node::translationsGoogleSheetCache)
            .Field("forceEditorLanguage", &Node::forceEditorLanguage)
            .Field("activeEditorLanguage", &Node::activeEditorLanguage)
            .Field("forceDefaultLanguage", &Node::forceDefaultLanguage)
            .Field("defaultLanguage", &Node::defaultLanguage)
            .Field("returnDebugInfoInLocalizedStrings", &Node::returnDebugInfoInLocalizedStrings)
            .Field("languages", &Node::languages)
            .Field("languageTranslationsCollection", &Node::languageTranslationsCollection)
            .Field("fontsConfiguration", &Node::fontsConfiguration)
            .List();
    };
    registry
        .Register<LocalizationConfigNode, framework::ConfigNode>(LocalizationConfigNode::FullName)
        .With(fields(std::type_identity<LocalizationConfigNode>{}));
    // Unlike the derived translation records, this node repeats the whole list for its own type,
    // with ConfigNode as the JSON base. Naming LocalizationConfigNode as Base as well would
    // describe the same fields a second time.
    registry.Register<LocaleConfigNode, LocalizationConfigNode>(LocaleConfigNode::FullName)
        .With(fields(std::type_identity<LocaleConfigNode>{}));
    registry.Register<BidiData>(BidiData::FullName)
        .With(JsonFields<BidiData>()
                  .Field("decomMapping", &BidiData::decomMapping)
                  .Field("composeMapping", &BidiData::composeMapping)
                  .List());
}

// The enums, the controller struct and the components that make up a label. The text beside each
// enumerator is independent of the C++ identifier, so renaming an enumerator in code leaves the
// registered name as it was, and a new enumerator has no name until it is added here.
void RegisterLabelTypes(engine::ComponentRegistry& registry) {
    using framework::TextCaseFormat;
    registry.RegisterEnum<WrapMode>(
        "WrapMode", {{"NotAllowed", WrapMode::NotAllowed}, {"Allowed", WrapMode::Allowed}});
    registry.RegisterEnum<TextCaseFormat>("TextCaseFormat",
                                          {{"Raw", TextCaseFormat::Raw},
                                           {"UpperCase", TextCaseFormat::UpperCase},
                                           {"LowerCase", TextCaseFormat::LowerCase},
                                           {"SentenceCase", TextCaseFormat::SentenceCase},
                                           {"TitleCase", TextCaseFormat::TitleCase}});
    using Controller = LocalizedLabelController;
    // Registered as a struct and not as a component: it lives inside a Label, as the value of its
    // labelController field, and is not attached to anything by itself.
    registry.RegisterStruct<Controller>("LocalizedLabelController")
        .Field("wrapMode", &Controller::wrapMode)
        .Field("useNonLocalizedTextInput", &Controller::useNonLocalizedTextInput)
        .Field("nonLocalizedText", &Controller::nonLocalizedText)
        .Field("useLanguageFontForNonLocalized", &Controller::useLanguageFontForNonLocalized)
        .Field("localizedStringKey", &Controller::localizedStringKey)
        .Field("parameters", &Controller::parameters)
        .Field("maxWrapLines", &Controller::maxWrapLines)
        .Field("caseFormat", &Controller::caseFormat)
        .Field("alwaysApplyBiDi", &Controller::alwaysApplyBiDi);
    // Only the fields Label adds are listed; those of the text component it extends come with
    // Inherits.
    registry.Register<Label>("Label")
        .Inherits<ui::Text>()
        .Field("labelController", &Label::labelController)
        .Field("fitToTransform", &Label::fitToTransform)
        .Field("defaultFontSize", &Label::defaultFontSize);
    registry.Register<IgnoreLabelParameters>("IgnoreLabelParameters")
        .Field("ignoreLanguages", &IgnoreLabelParameters::ignoreLanguages);
}

}  // namespace

// Fills the framework registry only. The components need a separate call to
// RegisterContentComponents with the engine's registry.
void RegisterContentTypes(framework::TypeRegistry& registry) {
    RegisterTranslationRecords(registry);
    RegisterConfigNode(registry);
    RegisterAssetsTypes(registry);
    // The service is registered under its own name, with two former names so that references to
    // those still lead to it. The empty RequiredServicesAttribute names no service it depends on,
    // while the second attribute asks that the logger configurator and the data service be
    // initialized before it.
    registry
        .Register<LocalizationService, framework::AsyncCoreService,
                  framework::ILocalizationService>(LocalizationService::FullName)
        .FormerlyKnownAs("Tessaron.Localization.LocaleService")
        .FormerlyKnownAs("Tessaron.Localization.Locale")
        .With(framework::RequiredServicesAttribute{})
        .With(framework::InitializeAfterServicesAttribute::Of<framework::ILoggerConfiguratorService,
                                                              framework::IDataService>());
}

// The text structs are registered from the inside out: LocalizedEntry is a field of LocalizedText,
// which in turn is the field of LocalizedTextComponent. The label types follow at the end and use
// none of them.
void RegisterContentComponents(engine::ComponentRegistry& registry) {
    registry.RegisterStruct<LocalizedEntry>("LocalizedEntry")
        .Field("isValueLocalizedStringKey", &LocalizedEntry::isValueLocalizedStringKey)
        .Field("localizedStringKey", &LocalizedEntry::localizedStringKey)
        .Field("rawString", &LocalizedEntry::rawString);
    registry.RegisterStruct<LocalizedText>("LocalizedText")
        .Field("localizedEntry", &LocalizedText::localizedEntry)
        .Field("localizedTextParams", &LocalizedText::localizedTextParams);
    registry.Register<LocalizedTextComponent>("LocalizedTextComponent")
        .Field("localizedText", &LocalizedTextComponent::localizedText);
    // The localizedStringKey here is a field of the setter itself. The one of the same name in
    // LocalizedEntry sits deeper, at localizedText.localizedEntry.localizedStringKey, so the two
    // can hold different values.
    registry.Register<LocalizedTextSetter>("LocalizedTextSetter")
        .Inherits<LocalizedTextComponent>()
        .Field("textChanged", &LocalizedTextSetter::textChanged)
        .Field("localizedStringKey", &LocalizedTextSetter::localizedStringKey);
    // Adds a name but no fields: everything it offers to scene data comes from LocalizedTextSetter
    // and, through that, from LocalizedTextComponent.
    registry.Register<LocaleTextSetter>("LocaleTextSetter").Inherits<LocalizedTextSetter>();
    RegisterLabelTypes(registry);
}

}  // namespace content
