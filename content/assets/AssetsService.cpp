// The service implements the interface's forty-odd operations, most of them short forms with and
// without a variant; the work itself lives in CachePaths, Cache, CacheCleanup, TemporaryCache and
// AssetsResourcesLoader.
#include "content/assets/AssetsService.h"

#include <algorithm>

#include "content/assets/AssetsRequestStatusCode.h"
#include "content/assets/AssetsResourcesLoader.h"
#include "content/assets/Cache.h"
#include "content/assets/CacheCleanup.h"
#include "content/assets/CachePaths.h"
#include "content/assets/TemporaryCache.h"
#include "content/assets/TextureRequest.h"
#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/files/FileUtility.h"
#include "framework/logging/Log.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Time.h"

namespace content {
namespace {

using framework::AssetRequestState;
using framework::FileUtility;
using framework::TargetDirectory;
using Log = framework::ClassLog<"Tessaron.Assets.AssetsService">;

// " variant "<id>"" for a variant with an identifier, else nothing.
std::string VariantSuffix(const AssetsResourceVariant& variant) {
    return variant.identifier.empty() ? std::string() : " variant \"" + variant.identifier + "\"";
}

std::string Absolute(const std::string& path) {
    return FileUtility::GetGlobalPathToFile(path, TargetDirectory::PersistentDataPath);
}

template <class Request, class Finished>
void Subscribe(Request& request, Finished finished,
               framework::IAssetsService::RequestProgressCallback progress) {
    if (finished) {
        request.Finished().Subscribe(std::move(finished));
    }
    if (progress) {
        request.ProgressUpdated().Subscribe(
            [progress = std::move(progress)](auto& updated) { progress(updated.Progress()); });
    }
}

}  // namespace

void AssetsService::InitializeService() {
    configNode_ = framework::Core::Config()
                      ? framework::Core::Config()->GetConfigNode<AssetsConfigNode>()
                      : nullptr;
    if (!configNode_) {
        Log::Error("The \"CoreAssets\" node cannot be read; the assets cache starts empty.");
        configNode_ = std::make_shared<AssetsConfigNode>();
    }
    defaultVariants_.clear();
    CacheCleanup::Run(*configNode_, engine::Time::UnixNow());
}

void AssetsService::DeinitializeService() {
    defaultVariants_.clear();
    for (AssetsResource& resource : configNode_->resources) {
        for (AssetsResourceVariant* variant : resource.GetVariants()) {
            if (std::shared_ptr<AssetRequest> request = variant->DownloadRequest) {
                request->CancelDownload();
            }
        }
    }
    for (const std::weak_ptr<BundleRequest>& weak : std::exchange(bundleRequests_, {})) {
        std::shared_ptr<BundleRequest> request = weak.lock();
        if (!request || request->IsDone()) {
            continue;
        }
        if (request->State() == AssetRequestState::Downloading) {
            request->CancelDownload();
        } else if (request->State() == AssetRequestState::Loading) {
            AssetsResourcesLoader::InterruptBundleLoad(*request);
        }
    }
    configNode_.reset();
}

int AssetsService::Timeout() const {
    return configNode_ ? configNode_->timeout : AssetsConfigNode().timeout;
}

// --- Lookups -------------------------------------------------------------------------------

AssetsResource& AssetsService::FindResource(const std::string& identifier) {
    if (configNode_) {
        for (AssetsResource& resource : configNode_->resources) {
            if (resource.identifier == identifier) {
                return resource;
            }
        }
    }
    throw framework::ArgumentException("Could not find resource named \"" + identifier +
                                       "\" in Assets config.");
}

AssetsResourceVariant& AssetsService::GetVariant(AssetsResource& resource,
                                                 const std::string& identifier) {
    for (AssetsResourceVariant& variant : resource.variants) {
        if (variant.identifier == identifier) {
            return variant;
        }
    }
    throw framework::ArgumentException("Variant with identifier \"" + identifier +
                                       "\" does not exist in \"" + resource.identifier +
                                       "\" resource.");
}

AssetsResourceVariant& AssetsService::GetVariant(AssetsResource& resource) {
    if (!resource.HasVariants()) {
        return resource.defaultVariant;
    }
    for (AssetsResourceVariant& variant : resource.variants) {
        if (std::find(defaultVariants_.begin(), defaultVariants_.end(), variant.identifier) !=
            defaultVariants_.end()) {
            return variant;
        }
    }
    throw framework::ArgumentException(
        "Resource with identifier \"" + resource.identifier +
        "\" contains at least one variant. None from default variants were found. Use "
        "GetVariant with variantName instead.");
}

const AssetsServerConfig& AssetsService::GetServer(const AssetsResourceVariant& variant) const {
    if (!variant.customServerConfig.url.empty() || !configNode_) {
        return variant.customServerConfig;
    }
    return configNode_->serverConfig;
}

void AssetsService::AddDefaultVariant(std::string variant) {
    defaultVariants_.push_back(std::move(variant));
}

// --- Freshness -----------------------------------------------------------------------------

bool AssetsService::IsCachedVersionUpToDate(const std::string& path,
                                            std::uint32_t requiredVersion) {
    std::string meta = Cache::MetaPath(path);
    if (!Cache::FileExists(path) || !Cache::FileExists(meta)) {
        return false;
    }
    std::optional<AssetMetadata> record = Cache::ReadFileMeta(meta);
    if (!record) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", path);
        return false;
    }
    if (record->fileVersion > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected "
            "error in future updates.",
            path);
    }
    return record->fileVersion >= requiredVersion;
}

bool AssetsService::IsStreamingCopyUpToDate(const AssetsResourceVariant& variant) const {
    return !variant.streamingAssetsPath.empty() &&
           variant.versionInStreamingAssets >= variant.requiredVersion &&
           FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

bool AssetsService::IsUpToDate(AssetsResource& resource, AssetsResourceVariant& variant) const {
    return IsStreamingCopyUpToDate(variant) ||
           IsCachedVersionUpToDate(CachePaths::GetVariantCachePath(resource, variant),
                                   variant.requiredVersion);
}

bool AssetsService::IsResourceUpToDate(const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    return IsUpToDate(found, GetVariant(found));
}

bool AssetsService::IsResourceUpToDate(const std::string& resource, const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    return IsUpToDate(found, GetVariant(found, variant));
}

bool AssetsService::IsBundleUpToDate(const std::string& resource) {
    return IsResourceUpToDate(resource);
}

bool AssetsService::IsBundleUpToDate(const std::string& resource, const std::string& variant) {
    return IsResourceUpToDate(resource, variant);
}

// --- Downloads of configured variants -------------------------------------------------------

bool AssetsService::IsDownloadingResource(const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    return GetVariant(found).IsDownloading();
}

bool AssetsService::IsDownloadingResource(const std::string& resource, const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    return GetVariant(found, variant).IsDownloading();
}

std::shared_ptr<framework::IAssetRequest> AssetsService::GetCurrentDownloadRequest(
    const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    return GetVariant(found).DownloadRequest;
}

std::shared_ptr<framework::IAssetRequest> AssetsService::GetCurrentDownloadRequest(
    const std::string& resource, const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    return GetVariant(found, variant).DownloadRequest;
}

void AssetsService::CancelDownload(const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    std::shared_ptr<AssetRequest> request = GetVariant(found).DownloadRequest;
    if (!request) {
        Log::WarningFormat("There is no asset download request being active for the resource: {0}.",
                           resource);
    } else if (request->State() == AssetRequestState::Downloading) {
        request->CancelDownload();
    }
}

void AssetsService::CancelDownload(const std::string& resource, const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    std::shared_ptr<AssetRequest> request = GetVariant(found, variant).DownloadRequest;
    if (!request) {
        Log::WarningFormat(
            "There is no asset download request being active for the resource: {0} with variant "
            "{1}.",
            resource, variant);
    } else if (request->State() == AssetRequestState::Downloading) {
        request->CancelDownload();
    }
}

void AssetsService::Claim(AssetsResource& resource, AssetsResourceVariant& variant,
                          const std::shared_ptr<AssetRequest>& request) {
    variant.DownloadRequest = request;
    // The variant is found again by its identifiers when the download ends: a patch of the
    // configuration may have moved or removed it meanwhile. Only this request's claim is
    // cleared, never a later download's.
    request->SetVariantRelease(
        [node = std::weak_ptr<AssetsConfigNode>(configNode_), resourceId = resource.identifier,
         variantId = variant.identifier,
         isDefault = &variant == &resource.defaultVariant](AssetRequest& ended) {
            std::shared_ptr<AssetsConfigNode> locked = node.lock();
            if (!locked) {
                return;
            }
            for (AssetsResource& candidate : locked->resources) {
                if (candidate.identifier != resourceId) {
                    continue;
                }
                for (AssetsResourceVariant* slot : candidate.GetVariants()) {
                    bool same = isDefault ? slot == &candidate.defaultVariant
                                          : slot != &candidate.defaultVariant &&
                                                slot->identifier == variantId;
                    if (same && slot->DownloadRequest.get() == &ended) {
                        slot->DownloadRequest.reset();
                    }
                }
            }
        });
}

bool AssetsService::MoveFromFormerLocation(const AssetsResource& resource,
                                           AssetsResourceVariant& variant) {
    std::string former = CachePaths::GetFilePathInCache(variant);
    std::string current = CachePaths::GetVariantCachePath(resource, variant);
    if (!IsCachedVersionUpToDate(former, variant.requiredVersion)) {
        return false;
    }
    if (former != current) {
        Log::InfoFormat("Moving resource \"{0}\"{1} to the new path...", resource.identifier,
                        VariantSuffix(variant));
        Cache::MoveFile(former, current);
    }
    return true;
}

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::Download(
    AssetsResource& resource, AssetsResourceVariant& variant, ProgressCallback progress,
    DownloadCallback succeeded, DownloadCallback failed) {
    const std::string cachePath = CachePaths::GetVariantCachePath(resource, variant);
    const AssetsServerConfig& server = GetServer(variant);
    auto served = [&](bool successful, int status, std::string error) {
        auto request = AssetFileDownloadRequest::Create(
            server.url.empty() ? std::string()
                               : CachePaths::JoinUrl(server, variant.serverRelativePath),
            cachePath, variant.requiredVersion, Timeout());
        request->MarkDone(successful, status, std::move(error));
        if (progress) {
            progress(1);
        }
        DownloadCallback& callback = successful ? succeeded : failed;
        if (callback) {
            callback(request);
        }
        return request;
    };
    if (IsUpToDate(resource, variant) || MoveFromFormerLocation(resource, variant)) {
        return served(true, AssetsRequestStatusCode::Success, {});
    }
    if (variant.IsDownloading()) {
        return served(
            false, AssetsRequestStatusCode::AlreadyDownloading,
            *AssetsRequestStatusCode::GetMessage(AssetsRequestStatusCode::AlreadyDownloading));
    }
    std::string url = CachePaths::JoinUrl(server, variant.serverRelativePath);
    auto request = std::make_shared<AssetRequest>();
    request->SetState(AssetRequestState::Downloading);
    Claim(resource, variant, request);
    Cache::DeleteEntry(cachePath);
    auto download = AssetFileDownloadRequest::Create(std::move(url), cachePath,
                                                     variant.requiredVersion, Timeout());
    request->FileDownloadRequest = download;
    Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", resource.identifier,
                    VariantSuffix(variant));
    download->StartDownload(
        [request, progress = std::move(progress)](float value) {
            if (!request->IsDone()) {
                request->SetProgress(value);
            }
            if (progress) {
                progress(value);
            }
        },
        [request, succeeded = std::move(succeeded)](
            const std::shared_ptr<framework::IAssetFileDownloadRequest>& file) {
            if (!request->IsDone()) {
                request->SetStatusCode(AssetsRequestStatusCode::Success);
                request->Finish(true);
            }
            if (succeeded) {
                succeeded(file);
            }
        },
        [request, failed = std::move(failed)](
            const std::shared_ptr<framework::IAssetFileDownloadRequest>& file) {
            if (!request->IsDone()) {
                request->SetError(file->Error());
                request->SetStatusCode(file->StatusCode());
                request->SetState(AssetRequestState::Idle);
                request->Finish(false);
            }
            if (failed) {
                failed(file);
            }
        });
    return download;
}

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::DownloadResource(
    const std::string& resource, ProgressCallback progress, DownloadCallback succeeded,
    DownloadCallback failed) {
    AssetsResource& found = FindResource(resource);
    return Download(found, GetVariant(found), std::move(progress), std::move(succeeded),
                    std::move(failed));
}

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::DownloadResource(
    const std::string& resource, const std::string& variant, ProgressCallback progress,
    DownloadCallback succeeded, DownloadCallback failed) {
    AssetsResource& found = FindResource(resource);
    return Download(found, GetVariant(found, variant), std::move(progress), std::move(succeeded),
                    std::move(failed));
}

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::DownloadBundle(
    const std::string& resource, ProgressCallback progress, DownloadCallback succeeded,
    DownloadCallback failed) {
    return DownloadResource(resource, std::move(progress), std::move(succeeded), std::move(failed));
}

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::DownloadBundle(
    const std::string& resource, const std::string& variant, ProgressCallback progress,
    DownloadCallback succeeded, DownloadCallback failed) {
    return DownloadResource(resource, variant, std::move(progress), std::move(succeeded),
                            std::move(failed));
}

void AssetsService::DeleteCachedResource(const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    Cache::DeleteFile(CachePaths::GetVariantCachePath(found, GetVariant(found)), true);
}

void AssetsService::DeleteCachedResource(const std::string& resource, const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    Cache::DeleteFile(CachePaths::GetVariantCachePath(found, GetVariant(found, variant)), true);
}

void AssetsService::DeleteCachedBundle(const std::string& resource) {
    DeleteCachedResource(resource);
}

void AssetsService::DeleteCachedBundle(const std::string& resource, const std::string& variant) {
    DeleteCachedResource(resource, variant);
}

std::string AssetsService::GetCachedResourcePath(const std::string& resource) {
    AssetsResource& found = FindResource(resource);
    return Absolute(CachePaths::GetVariantCachePath(found, GetVariant(found)));
}

std::string AssetsService::GetCachedResourcePath(const std::string& resource,
                                                 const std::string& variant) {
    AssetsResource& found = FindResource(resource);
    return Absolute(CachePaths::GetVariantCachePath(found, GetVariant(found, variant)));
}

// --- Loads of configured variants ----------------------------------------------------------

void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request,
                                 AssetsResource& resource, AssetsResourceVariant& variant) {
    const std::string suffix = VariantSuffix(variant);
    if (IsStreamingCopyUpToDate(variant)) {
        if (variant.versionInStreamingAssets > variant.requiredVersion) {
            Log::WarningFormat(
                "Resource \"{0}\"{1} version in streaming assets is higher than required. It can "
                "cause unexpected error in future updates.",
                resource.identifier, suffix);
        }
        Log::InfoFormat("Loading resource \"{0}\"{1} from streaming assets...", resource.identifier,
                        suffix);
        AssetsResourcesLoader::LoadResourceFromFile(request, variant.streamingAssetsPath,
                                                    TargetDirectory::StreamingAssets);
        return;
    }
    const std::string cachePath = CachePaths::GetVariantCachePath(resource, variant);
    if (!MoveFromFormerLocation(resource, variant) &&
        !IsCachedVersionUpToDate(cachePath, variant.requiredVersion)) {
        if (variant.IsDownloading()) {
            request->SetStatusCode(AssetsRequestStatusCode::AlreadyDownloading);
            request->SetState(AssetRequestState::Idle);
            request->SetError(
                "Another request is already downloading the resource variant. Check if any "
                "request is downloading the variant before starting the download. ");
            request->Finish(false);
            return;
        }
        std::string url = CachePaths::JoinUrl(GetServer(variant), variant.serverRelativePath);
        Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...",
                        resource.identifier, suffix);
        Claim(resource, variant, request);
        Cache::DeleteEntry(cachePath);
        AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
            request, cachePath, std::move(url), variant.requiredVersion, Timeout());
        return;
    }
    Log::InfoFormat("Loading resource \"{0}\"{1} from local cache...", resource.identifier, suffix);
    AssetsResourcesLoader::LoadResourceFromFile(request, cachePath,
                                                TargetDirectory::PersistentDataPath);
}

std::shared_ptr<framework::ITextureRequest> AssetsService::LoadTexture(
    const std::string& resource, TextureCallback finished, RequestProgressCallback progress) {
    AssetsResource& found = FindResource(resource);
    AssetsResourceVariant& variant = GetVariant(found);
    auto request = std::make_shared<TextureRequest>();
    Subscribe(*request, std::move(finished), std::move(progress));
    LoadResource(request, found, variant);
    return request;
}

std::shared_ptr<framework::ITextureRequest> AssetsService::LoadTexture(
    const std::string& resource, const std::string& variant, TextureCallback finished,
    RequestProgressCallback progress) {
    AssetsResource& found = FindResource(resource);
    AssetsResourceVariant& chosen = GetVariant(found, variant);
    auto request = std::make_shared<TextureRequest>();
    Subscribe(*request, std::move(finished), std::move(progress));
    LoadResource(request, found, chosen);
    return request;
}

std::shared_ptr<BundleRequest> AssetsService::NewBundleRequest(BundleCallback finished,
                                                               RequestProgressCallback progress) {
    auto request = std::make_shared<BundleRequest>();
    Subscribe(*request, std::move(finished), std::move(progress));
    std::erase_if(bundleRequests_, [](const std::weak_ptr<BundleRequest>& weak) {
        std::shared_ptr<BundleRequest> held = weak.lock();
        return !held || held->IsDone();
    });
    bundleRequests_.push_back(request);
    return request;
}

std::shared_ptr<framework::IBundleRequest> AssetsService::LoadBundle(
    AssetsResource& resource, AssetsResourceVariant& variant, BundleCallback finished,
    RequestProgressCallback progress) {
    std::shared_ptr<BundleRequest> request =
        NewBundleRequest(std::move(finished), std::move(progress));
    if (!variant.resourceName.empty()) {
        for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
            if (bundle->name() == variant.resourceName) {
                Log::InfoFormat("Loading asset bundle \"{0}\" from memory...",
                                variant.resourceName);
                request->SetBundle(bundle);
                request->SetStatusCode(AssetsRequestStatusCode::Success);
                request->Finish(true);
                return request;
            }
        }
    }
    LoadResource(request, resource, variant);
    return request;
}

std::shared_ptr<framework::IBundleRequest> AssetsService::LoadBundle(
    const std::string& resource, BundleCallback finished, RequestProgressCallback progress) {
    AssetsResource& found = FindResource(resource);
    return LoadBundle(found, GetVariant(found), std::move(finished), std::move(progress));
}

std::shared_ptr<framework::IBundleRequest> AssetsService::LoadBundle(
    const std::string& resource, const std::string& variant, BundleCallback finished,
    RequestProgressCallback progress) {
    AssetsResource& found = FindResource(resource);
    return LoadBundle(found, GetVariant(found, variant), std::move(finished), std::move(progress));
}

// --- Temporary resources -------------------------------------------------------------------

std::shared_ptr<framework::IAssetFileDownloadRequest> AssetsService::DownloadTemporaryResource(
    const std::string& url, std::uint32_t version, ProgressCallback progress,
    DownloadCallback succeeded, DownloadCallback failed) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        auto request = AssetFileDownloadRequest::Create(url, CachePaths::TemporaryBasePath(url),
                                                        version, Timeout());
        request->MarkDone(false, AssetsRequestStatusCode::BadWebRequest, "Invalid url ``.");
        if (progress) {
            progress(1);
        }
        if (failed) {
            failed(request);
        }
        return request;
    }
    TemporaryCache::Lookup cached = TemporaryCache::GetCachedFilePathForUrl(url, version);
    if (cached.fresh) {
        if (progress) {
            progress(1);
        }
        auto request = AssetFileDownloadRequest::Create(url, *cached.path, version, Timeout());
        request->MarkDone(true, AssetsRequestStatusCode::Success);
        Cache::RecordAccess(cached.metaPath);
        if (succeeded) {
            succeeded(request);
        }
        return request;
    }
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    auto request = AssetFileDownloadRequest::Create(url, TemporaryCache::PrepareDownload(url),
                                                    version, Timeout());
    request->StartDownload(std::move(progress), std::move(succeeded), std::move(failed));
    return request;
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) {
    return TemporaryCache::GetCachedFilePathForUrl(url, version).fresh;
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    Cache::DeleteFile(TemporaryCache::GetTemporaryCachePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) {
    TemporaryCache::Lookup cached = TemporaryCache::GetCachedFilePathForUrl(url, std::nullopt);
    if (!cached.path) {
        return std::nullopt;
    }
    Cache::RecordAccess(cached.metaPath);
    return Absolute(*cached.path);
}

void AssetsService::LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request,
                                          const std::string& url, std::uint32_t version) {
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        request->SetStatusCode(AssetsRequestStatusCode::BadWebRequest);
        request->SetError("Invalid url ``.");
        request->Finish(false);
        return;
    }
    TemporaryCache::Lookup cached = TemporaryCache::GetCachedFilePathForUrl(url, version);
    if (cached.fresh) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url,
                        *cached.path);
        Cache::RecordAccess(cached.metaPath);
        AssetsResourcesLoader::LoadResourceFromFile(request, *cached.path,
                                                    TargetDirectory::PersistentDataPath);
        return;
    }
    Log::InfoFormat("Will download resource '{0}' from remote server.", url);
    AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
        request, TemporaryCache::PrepareDownload(url), url, version, Timeout());
}

std::shared_ptr<framework::ITextureRequest> AssetsService::LoadTemporaryTexture(
    const std::string& url, std::uint32_t version, TextureCallback finished,
    RequestProgressCallback progress) {
    auto request = std::make_shared<TextureRequest>();
    Subscribe(*request, std::move(finished), std::move(progress));
    LoadTemporaryResource(request, url, version);
    return request;
}

std::shared_ptr<framework::IBundleRequest> AssetsService::LoadTemporaryBundle(
    const std::string& url, std::uint32_t version, BundleCallback finished,
    RequestProgressCallback progress) {
    std::shared_ptr<BundleRequest> request =
        NewBundleRequest(std::move(finished), std::move(progress));
    LoadTemporaryResource(request, url, version);
    return request;
}

}  // namespace content
