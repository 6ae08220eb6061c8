#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/AssetFileDownloadRequest.h"
#include "content/assets/AssetRequest.h"
#include "content/assets/AssetsConfigNode.h"
#include "content/assets/BundleRequest.h"
#include "framework/core/CoreService.h"
#include "framework/core/IAssetsService.h"

namespace content {

// The assets service: the versioned file cache of the configured resources ("CoreAssets") and
// of temporary URL downloads, with their bundle and texture loads. Requires the engine-callback
// host, on which bundles load. Its start cleans the cache (CacheCleanup); its stop cancels the
// downloads of configured variants and ends the bundle loads still running. Main thread only.
class AssetsService : public framework::CoreService, public framework::IAssetsService {
public:
    static constexpr const char* FullName = "Tessaron.Assets.AssetsService";

    void AddDefaultVariant(std::string variant) override;
    const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants_; }

    bool IsDownloadingResource(const std::string& resource) override;
    bool IsDownloadingResource(const std::string& resource, const std::string& variant) override;
    std::shared_ptr<framework::IAssetRequest> GetCurrentDownloadRequest(
        const std::string& resource) override;
    std::shared_ptr<framework::IAssetRequest> GetCurrentDownloadRequest(
        const std::string& resource, const std::string& variant) override;
    void CancelDownload(const std::string& resource) override;
    void CancelDownload(const std::string& resource, const std::string& variant) override;

    bool IsResourceUpToDate(const std::string& resource) override;
    bool IsResourceUpToDate(const std::string& resource, const std::string& variant) override;
    void DeleteCachedResource(const std::string& resource) override;
    void DeleteCachedResource(const std::string& resource, const std::string& variant) override;
    std::shared_ptr<framework::IAssetFileDownloadRequest> DownloadResource(
        const std::string& resource, ProgressCallback progress, DownloadCallback succeeded,
        DownloadCallback failed) override;
    std::shared_ptr<framework::IAssetFileDownloadRequest> DownloadResource(
        const std::string& resource, const std::string& variant, ProgressCallback progress,
        DownloadCallback succeeded, DownloadCallback failed) override;

    std::shared_ptr<framework::IAssetFileDownloadRequest> DownloadTemporaryResource(
        const std::string& url, std::uint32_t version, ProgressCallback progress,
        DownloadCallback succeeded, DownloadCallback failed) override;
    bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t version) override;
    void DeleteTemporaryResource(const std::string& url) override;

    std::string GetCachedResourcePath(const std::string& resource) override;
    std::string GetCachedResourcePath(const std::string& resource,
                                      const std::string& variant) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) override;

    std::shared_ptr<framework::ITextureRequest> LoadTexture(
        const std::string& resource, TextureCallback finished,
        RequestProgressCallback progress) override;
    std::shared_ptr<framework::ITextureRequest> LoadTexture(
        const std::string& resource, const std::string& variant, TextureCallback finished,
        RequestProgressCallback progress) override;
    std::shared_ptr<framework::ITextureRequest> LoadTemporaryTexture(
        const std::string& url, std::uint32_t version, TextureCallback finished,
        RequestProgressCallback progress) override;

    bool IsBundleUpToDate(const std::string& resource) override;
    bool IsBundleUpToDate(const std::string& resource, const std::string& variant) override;
    std::shared_ptr<framework::IBundleRequest> LoadBundle(
        const std::string& resource, BundleCallback finished,
        RequestProgressCallback progress) override;
    std::shared_ptr<framework::IBundleRequest> LoadBundle(
        const std::string& resource, const std::string& variant, BundleCallback finished,
        RequestProgressCallback progress) override;
    std::shared_ptr<framework::IBundleRequest> LoadTemporaryBundle(
        const std::string& url, std::uint32_t version, BundleCallback finished,
        RequestProgressCallback progress) override;
    void DeleteCachedBundle(const std::string& resource) override;
    void DeleteCachedBundle(const std::string& resource, const std::string& variant) override;
    std::shared_ptr<framework::IAssetFileDownloadRequest> DownloadBundle(
        const std::string& resource, ProgressCallback progress, DownloadCallback succeeded,
        DownloadCallback failed) override;
    std::shared_ptr<framework::IAssetFileDownloadRequest> DownloadBundle(
        const std::string& resource, const std::string& variant, ProgressCallback progress,
        DownloadCallback succeeded, DownloadCallback failed) override;

    // Lookups; each throws ArgumentException with the reason when nothing matches.
    AssetsResource& FindResource(const std::string& identifier);
    AssetsResourceVariant& GetVariant(AssetsResource& resource, const std::string& identifier);
    // The resource's default variant when it has no variants, else the first variant that is
    // one of the default variants.
    AssetsResourceVariant& GetVariant(AssetsResource& resource);
    // The variant's own server when it names one, else the node's.
    const AssetsServerConfig& GetServer(const AssetsResourceVariant& variant) const;

    // Whether the data file and its side file exist and the side file records at least the
    // version.
    static bool IsCachedVersionUpToDate(const std::string& path, std::uint32_t requiredVersion);

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    bool IsStreamingCopyUpToDate(const AssetsResourceVariant& variant) const;
    bool IsUpToDate(AssetsResource& resource, AssetsResourceVariant& variant) const;
    bool MoveFromFormerLocation(const AssetsResource& resource, AssetsResourceVariant& variant);
    std::shared_ptr<framework::IAssetFileDownloadRequest> Download(AssetsResource& resource,
                                                                   AssetsResourceVariant& variant,
                                                                   ProgressCallback progress,
                                                                   DownloadCallback succeeded,
                                                                   DownloadCallback failed);
    void LoadResource(const std::shared_ptr<AssetRequest>& request, AssetsResource& resource,
                      AssetsResourceVariant& variant);
    void LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                               std::uint32_t version);
    std::shared_ptr<framework::IBundleRequest> LoadBundle(AssetsResource& resource,
                                                          AssetsResourceVariant& variant,
                                                          BundleCallback finished,
                                                          RequestProgressCallback progress);
    // Makes the request the variant's download until it ends.
    void Claim(AssetsResource& resource, AssetsResourceVariant& variant,
               const std::shared_ptr<AssetRequest>& request);
    std::shared_ptr<BundleRequest> NewBundleRequest(BundleCallback finished,
                                                    RequestProgressCallback progress);
    int Timeout() const;

    std::shared_ptr<AssetsConfigNode> configNode_;
    std::vector<std::string> defaultVariants_;
    // Bundle requests that may still be loading, so that the stop can end them.
    std::vector<std::weak_ptr<BundleRequest>> bundleRequests_;
};

}  // namespace content
