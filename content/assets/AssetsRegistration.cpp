#include "content/assets/AssetsRegistration.h"

#include "content/assets/AssetMetadata.h"
#include "content/assets/AssetRequest.h"
#include "content/assets/AssetsConfigNode.h"
#include "content/assets/AssetsService.h"
#include "content/assets/BundleRequest.h"
#include "content/assets/TextureRequest.h"
#include "framework/config/ConfigNode.h"
#include "framework/core/CoreService.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/json/JsonFields.h"
#include "framework/threading/IEngineHostService.h"

namespace content {

void RegisterAssetsTypes(framework::TypeRegistry& registry) {
    using framework::JsonFields;

    registry
        .Register<AssetsService, framework::CoreService, framework::IAssetsService>(
            AssetsService::FullName)
        .With(framework::RequiredServicesAttribute::Of<framework::IEngineHostService>());

    registry.Register<AssetRequest>("Tessaron.Assets.AssetRequest");
    registry.Register<BundleRequest, AssetRequest>("Tessaron.Assets.BundleRequest");
    registry.Register<TextureRequest, AssetRequest>("Tessaron.Assets.TextureRequest");

    registry.Register<AssetsServerConfig>(AssetsServerConfig::FullName)
        .With(JsonFields<AssetsServerConfig>().Field("url", &AssetsServerConfig::url).List());
    registry.Register<AssetsResourceVariant>(AssetsResourceVariant::FullName)
        .With(
            JsonFields<AssetsResourceVariant>()
                .Field("identifier", &AssetsResourceVariant::identifier)
                .Field("resourceName", &AssetsResourceVariant::resourceName)
                .Field("requiredVersion", &AssetsResourceVariant::requiredVersion)
                .Field("serverRelativePath", &AssetsResourceVariant::serverRelativePath)
                .Field("customServerConfig", &AssetsResourceVariant::customServerConfig)
                .Field("streamingAssetsPath", &AssetsResourceVariant::streamingAssetsPath)
                .Field("versionInStreamingAssets", &AssetsResourceVariant::versionInStreamingAssets)
                .List());
    registry.Register<AssetsResource>(AssetsResource::FullName)
        .With(JsonFields<AssetsResource>()
                  .Field("identifier", &AssetsResource::identifier)
                  .Field("defaultVariant", &AssetsResource::defaultVariant)
                  .Field("variants", &AssetsResource::variants)
                  .List());
    registry.Register<AssetsConfigNode, framework::ConfigNode>(AssetsConfigNode::FullName)
        .With(JsonFields<AssetsConfigNode>()
                  .Base<framework::ConfigNode>()
                  .Field("timeout", &AssetsConfigNode::timeout)
                  .Field("temporaryResourcesRetention",
                         &AssetsConfigNode::temporaryResourcesRetention)
                  .Field("serverConfig", &AssetsConfigNode::serverConfig)
                  .Field("resources", &AssetsConfigNode::resources)
                  .List());
    registry.Register<AssetsConfig, AssetsConfigNode>(AssetsConfig::FullName)
        .With(JsonFields<AssetsConfig>().Base<AssetsConfigNode>().List());

    registry.Register<AssetMetadata>(AssetMetadata::FullName)
        .With(JsonFields<AssetMetadata>()
                  .Field("fileVersion", &AssetMetadata::fileVersion)
                  .Field("mimeType", &AssetMetadata::mimeType)
                  .Field("fileExtension", &AssetMetadata::fileExtension)
                  .List());
}

}  // namespace content
