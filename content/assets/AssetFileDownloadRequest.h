#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/IAssetFileDownloadRequest.h"
#include "framework/utility/Event.h"
#include "framework/web/FileDownloadRequest.h"

namespace content {

// One download into the assets cache. On success it writes the file's side file (version,
// Content-Type and the extension that type maps to) and then gives the file that extension; on
// failure it deletes what the download left, so nothing partial stays in the cache. Finalised
// once: later events of the download are ignored. Main thread only.
class AssetFileDownloadRequest final
    : public framework::IAssetFileDownloadRequest,
      public std::enable_shared_from_this<AssetFileDownloadRequest> {
public:
    // A download of `url` into `relativeSavePath` (in the persistent data folder), replacing a
    // file already there, with its events on the main thread.
    static std::shared_ptr<AssetFileDownloadRequest> Create(std::string url,
                                                            std::string relativeSavePath,
                                                            std::uint32_t version,
                                                            int timeoutMilliseconds);

    // The extension for a Content-Type value: exact, case-sensitive matches only.
    static std::string ExtensionForContentType(const std::optional<std::string>& contentType);

    bool IsDone() const override { return isDone_; }
    bool IsSuccessful() const override { return isSuccessful_; }
    int StatusCode() const override { return statusCode_; }
    void SetStatusCode(int statusCode) override { statusCode_ = statusCode; }
    std::string Error() const override;
    std::string DestinationPath() const override;
    const std::string& DownloadedFileLocation() const override { return downloadedFileLocation_; }
    const std::string& FileUrl() const override { return fileDownloadRequest_->FileUrl(); }

    void StartDownload(ProgressCallback progress, Callback succeeded, Callback failed) override;
    void StartDownload() override;
    void CancelDownload() override;

    // Ends a request that never downloads: a cached file served as it is, or a refusal with its
    // status and reason. The request's callbacks are not called.
    void MarkDone(bool successful, int statusCode, std::string error = {});

    const std::string& RelativeSavePath() const { return relativeSavePath_; }
    std::uint32_t Version() const { return version_; }

private:
    AssetFileDownloadRequest() = default;

    void OnDownloadSucceeded();
    void OnDownloadFailed();
    void Finalize(bool success, std::optional<int> statusCode = std::nullopt);
    void Unsubscribe();

    std::shared_ptr<framework::FileDownloadRequest> fileDownloadRequest_;
    std::string relativeSavePath_;
    std::uint32_t version_ = 0;
    bool isDone_ = false;
    bool isSuccessful_ = false;
    int statusCode_ = 0;
    std::string error_;
    std::string downloadedFileLocation_;
    bool downloadStarted_ = false;
    Callback successCallback_;
    Callback failureCallback_;
    framework::Event<float>::Id progressSubscription_ = 0;
    framework::Event<>::Id successSubscription_ = 0;
    framework::Event<>::Id failureSubscription_ = 0;
};

}  // namespace content
