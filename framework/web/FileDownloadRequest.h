#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/files/TargetDirectory.h"
#include "framework/utility/Event.h"
#include "framework/web/CoreWebClient.h"
#include "platform/net/HttpTypes.h"

namespace framework {

// Downloads one URL to a file on the framework's transfer thread. The data lands in a
// temporary file beside the destination, renamed only when the download succeeds, so a failed,
// cancelled or timed-out download leaves nothing behind. No data for the client's Timeout fails
// with FileDownloaderStatusCode::Timeout. Events run on the main thread unless
// DispatchEventsInMainThread is switched off. Requests live in shared pointers so that a
// download in flight keeps itself alive.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
public:
    static inline bool DispatchEventsToMainThreadByDefault = true;

    static std::shared_ptr<FileDownloadRequest> Create(std::string url,
                                                       std::filesystem::path destinationPath);
    // Relative to a base folder; a path that would leave it fails when the download starts.
    static std::shared_ptr<FileDownloadRequest> Create(std::string url,
                                                       std::string_view relativePath,
                                                       TargetDirectory targetDirectory);
    // The file is named after the URL's last path segment (FileUtility::FileNameFromUrl), kept
    // inside `folder`; a URL without a usable name fails when the download starts.
    static std::shared_ptr<FileDownloadRequest> CreateInFolder(std::string url,
                                                               const std::filesystem::path& folder);
    static std::shared_ptr<FileDownloadRequest> CreateInFolder(std::string url,
                                                               TargetDirectory targetDirectory);

    const std::string& FileUrl() const { return fileUrl_; }
    const std::filesystem::path& DestinationPath() const { return destinationPath_; }
    CoreWebClient& Request() { return request_; }

    Event<float> DownloadProgressChangedTo;
    Event<> DownloadProgressChanged;
    Event<> Succeded;
    Event<> Failed;
    Event<> Executed;

    float DownloadProgress = 0;
    bool OverwriteIfExists = false;
    bool Completed = false;
    std::string Error;
    int StatusCode = 0;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;

    void StartDownload();
    // The download then fails with FileDownloaderStatusCode::WebRequestCanceled.
    void CancelDownload();

    // A header of the final answer (the name in any letter case); empty before the download
    // completed and when the answer had no such header.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

private:
    FileDownloadRequest() = default;
    void Raise(std::function<void()> work);
    void OnProgress(std::uint64_t received, std::uint64_t total);
    void OnFinished(const net::DownloadResult& result);
    void FailRequest(std::string error, int statusCode);
    void Fail(std::string error, int statusCode);

    std::string fileUrl_;
    std::filesystem::path destinationPath_;
    bool validDestination_ = true;
    CoreWebClient request_;
    net::HttpClient::Id transfer_ = 0;
    net::Headers responseHeaders_;
    bool started_ = false;
    int lastPercent_ = -1;
};

}  // namespace framework
