#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/IAssetFileDownloadRequest.h"
#include "framework/core/IAssetRequest.h"
#include "framework/core/IBundleRequest.h"
#include "framework/core/ICoreService.h"
#include "framework/core/ITextureRequest.h"

namespace framework {

// The assets service as the framework sees it; the assets library implements it.
//
// A versioned file cache in the persistent data folder for two kinds of remote files: the
// resources the "CoreAssets" node configures (each with variants, named by identifier) and
// temporary resources (any URL). Without a variant argument the variant is chosen from the
// resource's variants and the default variants. An unknown resource or variant, no matching
// default variant and an empty server URL throw ArgumentException. Main thread only; the
// callbacks run on the main thread.
class IAssetsService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Assets.IAssetsService";

    using ProgressCallback = IAssetFileDownloadRequest::ProgressCallback;
    using DownloadCallback = IAssetFileDownloadRequest::Callback;
    using TextureCallback = std::function<void(ITextureRequest&)>;
    using BundleCallback = std::function<void(IBundleRequest&)>;
    using RequestProgressCallback = std::function<void(float progress)>;

    virtual void AddDefaultVariant(std::string variant) = 0;
    virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

    virtual bool IsDownloadingResource(const std::string& resource) = 0;
    virtual bool IsDownloadingResource(const std::string& resource, const std::string& variant) = 0;
    virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(
        const std::string& resource) = 0;
    virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(
        const std::string& resource, const std::string& variant) = 0;
    virtual void CancelDownload(const std::string& resource) = 0;
    virtual void CancelDownload(const std::string& resource, const std::string& variant) = 0;

    // The shipped copy or the cached copy has at least the required version.
    virtual bool IsResourceUpToDate(const std::string& resource) = 0;
    virtual bool IsResourceUpToDate(const std::string& resource, const std::string& variant) = 0;
    virtual void DeleteCachedResource(const std::string& resource) = 0;
    virtual void DeleteCachedResource(const std::string& resource, const std::string& variant) = 0;
    // Downloads the variant into the cache unless it is up to date; the request reaches one of
    // the callbacks, at once when nothing is downloaded.
    virtual std::shared_ptr<IAssetFileDownloadRequest> DownloadResource(
        const std::string& resource, ProgressCallback progress = {},
        DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
    virtual std::shared_ptr<IAssetFileDownloadRequest> DownloadResource(
        const std::string& resource, const std::string& variant, ProgressCallback progress = {},
        DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;

    // Serves the cached file of the URL when it has at least `version` (succeeded runs before
    // this returns), else downloads it.
    virtual std::shared_ptr<IAssetFileDownloadRequest> DownloadTemporaryResource(
        const std::string& url, std::uint32_t version, ProgressCallback progress,
        DownloadCallback succeeded, DownloadCallback failed) = 0;
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;

    // Where the variant's file is kept, whether or not it is there.
    virtual std::string GetCachedResourcePath(const std::string& resource) = 0;
    virtual std::string GetCachedResourcePath(const std::string& resource,
                                              const std::string& variant) = 0;
    // The cached file of the URL, when one is there.
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) = 0;

    virtual std::shared_ptr<ITextureRequest> LoadTexture(const std::string& resource,
                                                         TextureCallback finished = {},
                                                         RequestProgressCallback progress = {}) = 0;
    virtual std::shared_ptr<ITextureRequest> LoadTexture(const std::string& resource,
                                                         const std::string& variant,
                                                         TextureCallback finished = {},
                                                         RequestProgressCallback progress = {}) = 0;
    virtual std::shared_ptr<ITextureRequest> LoadTemporaryTexture(
        const std::string& url, std::uint32_t version, TextureCallback finished = {},
        RequestProgressCallback progress = {}) = 0;

    virtual bool IsBundleUpToDate(const std::string& resource) = 0;
    virtual bool IsBundleUpToDate(const std::string& resource, const std::string& variant) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadBundle(const std::string& resource,
                                                       BundleCallback finished = {},
                                                       RequestProgressCallback progress = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadBundle(const std::string& resource,
                                                       const std::string& variant,
                                                       BundleCallback finished = {},
                                                       RequestProgressCallback progress = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadTemporaryBundle(
        const std::string& url, std::uint32_t version, BundleCallback finished = {},
        RequestProgressCallback progress = {}) = 0;
    virtual void DeleteCachedBundle(const std::string& resource) = 0;
    virtual void DeleteCachedBundle(const std::string& resource, const std::string& variant) = 0;
    virtual std::shared_ptr<IAssetFileDownloadRequest> DownloadBundle(
        const std::string& resource, ProgressCallback progress = {},
        DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
    virtual std::shared_ptr<IAssetFileDownloadRequest> DownloadBundle(
        const std::string& resource, const std::string& variant, ProgressCallback progress = {},
        DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
};

}  // namespace framework
