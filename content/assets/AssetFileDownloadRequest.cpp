/*
 * Runs one file download and turns its outcome into a finished cache entry or a cleaned-up
 * failure. StartDownload subscribes to the underlying download, whose success or failure event
 * leads to the matching handler; that handler settles the files, calls Finalize and only then
 * tells the caller. MarkDone is the other way to the end, without a download. The isDone_ flag is
 * shared by all these paths and keeps a second ending from being handled.
 */
#include "content/assets/AssetFileDownloadRequest.h"

#include <utility>

#include "content/assets/AssetsRequestStatusCode.h"
#include "content/assets/Cache.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/files/FileUtility.h"
#include "framework/logging/Log.h"

namespace content {
namespace {

using framework::FileUtility;
using framework::TargetDirectory;
using Log = framework::ClassLog<"Tessaron.Assets.AssetFileDownloadRequest">;

}  // namespace

// The constructor is private, so the object is made with new, which std::make_shared could not do
// from outside the class. Shared ownership is required from the start because StartDownload calls
// shared_from_this.
std::shared_ptr<AssetFileDownloadRequest> AssetFileDownloadRequest::Create(
    std::string url, std::string relativeSavePath, std::uint32_t version, int timeoutMilliseconds) {
    std::shared_ptr<AssetFileDownloadRequest> request(new AssetFileDownloadRequest());
    request->fileDownloadRequest_ = framework::FileDownloadRequest::Create(
        std::move(url), relativeSavePath, TargetDirectory::PersistentDataPath);
    request->fileDownloadRequest_->OverwriteIfExists = true;
    request->fileDownloadRequest_->DispatchEventsInMainThread = true;
    request->fileDownloadRequest_->Request().SetTimeout(timeoutMilliseconds);
    // Moved only now, because the download created above needed the same path.
    request->relativeSavePath_ = std::move(relativeSavePath);
    request->version_ = version;
    return request;
}

// Parameters count as part of the value: "text/html" gives ".html", but "text/html; charset=utf-8"
// gives an empty string, as does a missing header.
std::string AssetFileDownloadRequest::ExtensionForContentType(
    const std::optional<std::string>& contentType) {
    if (!contentType) {
        return {};
    }
    const std::string& type = *contentType;
    if (type == "video/mp4") {
        return ".mp4";
    }
    if (type == "text/html") {
        return ".html";
    }
    if (type == "image/png") {
        return ".png";
    }
    if (type == "image/gif") {
        return ".gif";
    }
    if (type == "image/jpg" || type == "image/jpeg") {
        return ".jpg";
    }
    return {};
}

// A reason set here, by MarkDone or by a failed save, wins over the download's own text, which is
// the fallback whenever error_ is empty.
std::string AssetFileDownloadRequest::Error() const {
    return error_.empty() ? fileDownloadRequest_->Error : error_;
}

std::string AssetFileDownloadRequest::DestinationPath() const {
    return FileUtility::GetGlobalPathToFile(relativeSavePath_, TargetDirectory::PersistentDataPath);
}

void AssetFileDownloadRequest::StartDownload() {
    StartDownload({}, {}, {});
}

// A refused call only logs: the callbacks passed to it are dropped without being called. After
// MarkDone the first check refuses, so a request ended that way cannot start a download later.
void AssetFileDownloadRequest::StartDownload(ProgressCallback progress, Callback succeeded,
                                             Callback failed) {
    if (isDone_) {
        Log::Error("The download process has already been finalized.");
        return;
    }
    if (downloadStarted_) {
        Log::Error("The download process has already been started");
        return;
    }
    downloadStarted_ = true;
    if (progress) {
        progressSubscription_ =
            fileDownloadRequest_->DownloadProgressChangedTo.Subscribe(std::move(progress));
    }
    successCallback_ = std::move(succeeded);
    failureCallback_ = std::move(failed);
    // The download holds this request through its handlers until Finalize lets go of them.
    successSubscription_ = fileDownloadRequest_->Succeded.Subscribe(
        [self = shared_from_this()] { self->OnDownloadSucceeded(); });
    failureSubscription_ = fileDownloadRequest_->Failed.Subscribe(
        [self = shared_from_this()] { self->OnDownloadFailed(); });
    // Started last, so that an event raised during the start already finds its handlers.
    fileDownloadRequest_->StartDownload();
}

// Changes no state of this request; it becomes done only when the download reports its end through
// one of the handlers.
void AssetFileDownloadRequest::CancelDownload() {
    fileDownloadRequest_->CancelDownload();
}

void AssetFileDownloadRequest::MarkDone(bool successful, int statusCode, std::string error) {
    isDone_ = true;
    isSuccessful_ = successful;
    statusCode_ = statusCode;
    error_ = std::move(error);
    downloadedFileLocation_ = successful ? relativeSavePath_ : std::string();
}

void AssetFileDownloadRequest::OnDownloadSucceeded() {
    if (isDone_) {
        return;
    }
    // Both callbacks are taken out first because Finalize clears the members. They are called
    // after it, so the caller sees a request that is already done.
    Callback succeeded = std::exchange(successCallback_, nullptr);
    Callback failed = std::exchange(failureCallback_, nullptr);
    std::optional<std::string> contentType =
        fileDownloadRequest_->GetResponseHeader("Content-Type");
    std::string extension = ExtensionForContentType(contentType);
    AssetMetadata metadata{version_, contentType.value_or(""), extension};
    std::optional<int> failure;
    try {
        // The side file is created while the path still has no extension, so it belongs to the
        // path the request was created with.
        if (!Cache::CreateFileMeta(relativeSavePath_, metadata)) {
            failure = AssetsRequestStatusCode::ResourceSaveFailed;
        }
    } catch (const framework::InvalidOperationException&) {
        Log::ErrorFormat(
            "Could not create meta file for asset '{0}' in version '{1}'. The file might be "
            "corrupted.",
            relativeSavePath_, version_);
        failure = AssetsRequestStatusCode::ResourceSaveFailed;
    }
    // For example, "clip" with Content-Type "video/mp4" is moved to "clip.mp4". A type without a
    // known extension is no failure: the file keeps its plain path.
    if (!failure && !extension.empty()) {
        std::string withExtension = relativeSavePath_ + extension;
        bool moved = false;
        try {
            // An exception leaves moved false, so it ends in the same branch as a refused move.
            moved = FileUtility::ReplaceFile(relativeSavePath_, withExtension,
                                             TargetDirectory::PersistentDataPath);
        } catch (const std::exception&) {
        }
        if (moved) {
            // The path changes only after the move worked; otherwise the deletion below still aims
            // at the file under its old name.
            relativeSavePath_ = std::move(withExtension);
        } else {
            Log::ErrorFormat("Could not give the downloaded file '{0}' its extension '{1}'.",
                             relativeSavePath_, extension);
            failure = AssetsRequestStatusCode::ResourceSaveFailed;
        }
    }
    if (failure) {
        error_ = *AssetsRequestStatusCode::GetMessage(*failure);
        Cache::DeleteFile(relativeSavePath_, true);
        Finalize(false, failure);
        if (failed) {
            failed(shared_from_this());
        }
        return;
    }
    downloadedFileLocation_ = relativeSavePath_;
    Finalize(true);
    if (succeeded) {
        succeeded(shared_from_this());
    }
}

void AssetFileDownloadRequest::OnDownloadFailed() {
    if (isDone_) {
        return;
    }
    // The file is deleted before the callback runs, so a caller that retries the same path at once
    // does not lose the new file.
    Callback failed = std::exchange(failureCallback_, nullptr);
    Cache::DeleteFile(relativeSavePath_, true);
    Finalize(false);
    if (failed) {
        failed(shared_from_this());
    }
}

void AssetFileDownloadRequest::Finalize(bool success, std::optional<int> statusCode) {
    isDone_ = true;
    isSuccessful_ = success;
    // A given code overrides the download's own, which after a failed save would describe a
    // transfer that went well.
    statusCode_ = statusCode.value_or(
        AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(fileDownloadRequest_->StatusCode));
    Unsubscribe();
}

// Dropping the handlers also breaks an ownership cycle: this request owns the download, whose
// handlers own this request.
void AssetFileDownloadRequest::Unsubscribe() {
    fileDownloadRequest_->DownloadProgressChangedTo.Unsubscribe(progressSubscription_);
    fileDownloadRequest_->Succeded.Unsubscribe(successSubscription_);
    fileDownloadRequest_->Failed.Unsubscribe(failureSubscription_);
    successCallback_ = nullptr;
    failureCallback_ = nullptr;
}

}  // namespace content
