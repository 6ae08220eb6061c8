#include "content/assets/AssetsResourcesLoader.h"

#include <typeinfo>

#include "content/assets/AssetFileDownloadRequest.h"
#include "content/assets/AssetsRequestStatusCode.h"
#include "content/assets/BundleRequest.h"
#include "content/assets/CachePaths.h"
#include "content/assets/TextureRequest.h"
#include "framework/core/Core.h"
#include "framework/core/ServiceTypeName.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/files/FileUtility.h"
#include "framework/logging/Log.h"
#include "framework/threading/IEngineHostService.h"

namespace content {
namespace {

using framework::AssetRequestState;
using framework::FileUtility;
using framework::TargetDirectory;
using Log = framework::ClassLog<"Tessaron.Assets.AssetsResourcesLoader">;

void Fail(AssetRequest& request, int statusCode, std::string error) {
    request.SetError(std::move(error));
    request.SetStatusCode(statusCode);
    request.Finish(false);
}

void EndBundleLoad(BundleRequest& request) {
    if (request.load) {
        request.load->Abandon();
    }
    request.load.reset();
    request.loadRoutine = {};
}

engine::Routine LoadBundleRoutine(std::shared_ptr<BundleRequest> request, std::string path) {
    request->load = engine::AssetBundle::LoadFromFileAsync(path);
    while (true) {
        if (request->load->isDone()) {
            std::shared_ptr<engine::AssetBundle> bundle = request->load->assetBundle();
            request->load.reset();
            request->loadRoutine = {};
            request->SetBundle(bundle);
            if (!bundle) {
                request->SetError(
                    "Requested asset bundle cannot be loaded. Make sure it has not been loaded "
                    "already.");
                request->SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
            } else {
                request->SetStatusCode(AssetsRequestStatusCode::Success);
            }
            request->Finish(request->StatusCode() == AssetsRequestStatusCode::Success);
            co_return;
        }
        if (framework::Core::IsDeinitializing()) {
            request->loadRoutine = {};
            AssetsResourcesLoader::InterruptBundleLoad(*request);
            co_return;
        }
        request->SetProgress(request->load->progress());
        co_await engine::NextFrame{};
    }
}

void LoadTextureRequest(TextureRequest& request, const std::string& relativePath,
                        TargetDirectory targetDirectory) {
    std::string path = request.FileDownloadRequest
                           ? request.FileDownloadRequest->DestinationPath()
                           : FileUtility::GetGlobalPathToFile(relativePath, targetDirectory);
    std::shared_ptr<render::Texture2D> texture = AssetsResourcesLoader::LoadTexture(path);
    if (!texture) {
        Fail(request, AssetsRequestStatusCode::ResourceLoadFailed,
             "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
        return;
    }
    request.SetLoadedTexture(std::move(texture));
    Log::InfoFormat("Loaded Texture from path {0}.", path);
    request.SetStatusCode(AssetsRequestStatusCode::Success);
    request.Finish(true);
}

}  // namespace

void AssetsResourcesLoader::LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request,
                                                 const std::string& relativePath,
                                                 TargetDirectory targetDirectory) {
    request->SetState(AssetRequestState::Loading);
    if (auto bundle = std::dynamic_pointer_cast<BundleRequest>(request)) {
        framework::IEngineHostService* host = framework::Core::EngineHost();
        std::string path = FileUtility::GetGlobalPathToFile(relativePath, targetDirectory);
        if (host != nullptr && !path.empty()) {
            bundle->loadRoutine = host->StartRoutine(LoadBundleRoutine(bundle, path));
        }
        if (!bundle->IsDone() && bundle->loadRoutine.empty()) {
            EndBundleLoad(*bundle);
            Fail(*bundle, AssetsRequestStatusCode::ResourceLoadFailed,
                 host == nullptr ? "Asset bundles load only while the engine host runs."
                                 : "Requested asset bundle cannot be loaded. Make sure it has "
                                   "not been loaded already.");
        }
        return;
    }
    if (auto texture = std::dynamic_pointer_cast<TextureRequest>(request)) {
        LoadTextureRequest(*texture, relativePath, targetDirectory);
        return;
    }
    request->SetState(AssetRequestState::Idle);
    const AssetRequest& unsupported = *request;
    framework::Exceptions::Throw(framework::ArgumentException(
        "Unsupported AssetRequest type: " + framework::ServiceTypeName(typeid(unsupported)) + "."));
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
    const std::shared_ptr<AssetRequest>& request, std::string relativeSavePath, std::string url,
    std::uint32_t version, int timeoutMilliseconds) {
    request->SetState(AssetRequestState::Downloading);
    auto download = AssetFileDownloadRequest::Create(std::move(url), std::move(relativeSavePath),
                                                     version, timeoutMilliseconds);
    request->FileDownloadRequest = download;
    // A request that a cancel already ended ignores what its download reports afterwards.
    download->StartDownload(
        [request](float progress) {
            if (!request->IsDone()) {
                request->SetProgress(progress);
            }
        },
        [request](const std::shared_ptr<framework::IAssetFileDownloadRequest>& file) {
            if (request->IsDone()) {
                return;
            }
            request->ReleaseVariant();
            LoadResourceFromFile(request, file->DownloadedFileLocation(),
                                 TargetDirectory::PersistentDataPath);
        },
        [request](const std::shared_ptr<framework::IAssetFileDownloadRequest>& file) {
            if (request->IsDone()) {
                return;
            }
            request->ReleaseVariant();
            request->SetError(file->Error());
            request->SetStatusCode(file->StatusCode());
            request->SetState(AssetRequestState::Idle);
            request->Finish(false);
        });
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
    const std::shared_ptr<AssetRequest>& request, const AssetsServerConfig& server,
    const AssetsResource& resource, const AssetsResourceVariant& variant, int timeoutMilliseconds) {
    DownloadResourceFromRemoteAndLoad(request, CachePaths::GetVariantCachePath(resource, variant),
                                      CachePaths::JoinUrl(server, variant.serverRelativePath),
                                      variant.requiredVersion, timeoutMilliseconds);
}

std::shared_ptr<render::Texture2D> AssetsResourcesLoader::LoadTexture(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes =
        FileUtility::ReadBinaryFile(path, TargetDirectory::Global);
    if (!bytes) {
        Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", path);
        return nullptr;
    }
    // The decoder takes the image's size.
    auto texture = std::make_shared<render::Texture2D>(render::Bitmap(2, 2));
    if (!texture->LoadImage(*bytes)) {
        return nullptr;
    }
    return texture;
}

void AssetsResourcesLoader::InterruptBundleLoad(BundleRequest& request) {
    if (request.IsDone()) {
        return;
    }
    if (!request.loadRoutine.empty()) {
        if (framework::IEngineHostService* host = framework::Core::EngineHost()) {
            host->StopRoutine(request.loadRoutine);
        }
    }
    // Assets already taken from a bundle stay valid; the bundle itself is never registered.
    EndBundleLoad(request);
    request.SetProgress(0);
    request.SetBundle(nullptr);
    Fail(request, AssetsRequestStatusCode::WebRequestCanceled,
         "The asset bundle load was stopped because the framework is shutting down.");
}

}  // namespace content
