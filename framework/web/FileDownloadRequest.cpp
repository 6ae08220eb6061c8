#include "framework/web/FileDownloadRequest.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "framework/files/FileUtility.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadUtility.h"
#include "framework/web/FileDownloaderStatusCode.h"

namespace framework {

namespace {

int Code(FileDownloaderStatusCode code) {
    return static_cast<int>(code);
}

}  // namespace

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(
    std::string url, std::filesystem::path destinationPath) {
    std::shared_ptr<FileDownloadRequest> request(new FileDownloadRequest());
    request->fileUrl_ = std::move(url);
    request->destinationPath_ = std::move(destinationPath);
    return request;
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(std::string url,
                                                                 std::string_view relativePath,
                                                                 TargetDirectory targetDirectory) {
    std::string path = FileUtility::GetGlobalPathToFile(relativePath, targetDirectory);
    std::shared_ptr<FileDownloadRequest> request = Create(std::move(url), path);
    request->validDestination_ = !path.empty();
    return request;
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::CreateInFolder(
    std::string url, TargetDirectory targetDirectory) {
    return CreateInFolder(std::move(url), FileUtility::GetGlobalPathToFile("", targetDirectory));
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::CreateInFolder(
    std::string url, const std::filesystem::path& folder) {
    std::string name = FileUtility::FileNameFromUrl(url);
    std::shared_ptr<FileDownloadRequest> request = Create(std::move(url), folder / name);
    // A usable name has no separators, so it cannot leave the folder.
    request->validDestination_ = !name.empty();
    return request;
}

void FileDownloadRequest::Raise(std::function<void()> work) {
    if (DispatchEventsInMainThread) {
        ThreadUtility::ExecuteOnMainThread(
            [self = shared_from_this(), work = std::move(work)] { work(); });
    } else {
        work();
    }
}

void FileDownloadRequest::StartDownload() {
    if (started_) {
        return;
    }
    started_ = true;
    if (!validDestination_) {
        FailRequest(FileDownloaderStatus::GetMessage(Code(FileDownloaderStatusCode::BadWebRequest)),
                    Code(FileDownloaderStatusCode::BadWebRequest));
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(destinationPath_, error) && !OverwriteIfExists) {
        FailRequest("Destination target file (" + destinationPath_.string() +
                        ") exists. Set OverwriteIfExists to true, if you want to enable file "
                        "overwrites.",
                    Code(FileDownloaderStatusCode::FileAlreadyExist));
        return;
    }
    std::filesystem::create_directories(destinationPath_.parent_path(), error);
    if (error) {
        if (error.value() == ENOSPC) {
            Log::Error("Can't start download, because disk is full");
            FailRequest("There is no space on the disk to download the file",
                        Code(FileDownloaderStatusCode::NoSpaceOnDisk));
        } else {
            FailRequest("Unhandled IO exception during file download.\n" + error.message() + " ",
                        Code(FileDownloaderStatusCode::FileSaveFailed));
        }
        return;
    }

    net::DownloadRequest download;
    download.url = fileUrl_;
    download.destination = destinationPath_;
    download.idleTimeoutSeconds = request_.TimeoutSeconds();
    std::weak_ptr<FileDownloadRequest> weak = weak_from_this();
    download.progress = [weak](std::uint64_t received, std::uint64_t total) {
        if (auto self = weak.lock()) {
            self->OnProgress(received, total);
        }
    };
    transfer_ = CoreWebClient::Transport().Download(
        std::move(download),
        [self = shared_from_this()](net::DownloadResult result) { self->OnFinished(result); });
}

void FileDownloadRequest::CancelDownload() {
    if (transfer_ != 0) {
        CoreWebClient::Transport().Cancel(transfer_);
    }
}

std::optional<std::string> FileDownloadRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [header, value] : responseHeaders_) {
        if (std::equal(header.begin(), header.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return value;
        }
    }
    return std::nullopt;
}

void FileDownloadRequest::OnProgress(std::uint64_t received, std::uint64_t total) {
    if (total == 0) {
        return;
    }
    int percent = static_cast<int>(received * 100 / total);
    // Reports come per received block; listeners only need each whole percent once.
    if (percent == lastPercent_) {
        return;
    }
    lastPercent_ = percent;
    Raise([this, percent] {
        DownloadProgress = static_cast<float>(percent) / 100.0f;
        DownloadProgressChanged.Raise();
        DownloadProgressChangedTo.Raise(DownloadProgress);
    });
}

void FileDownloadRequest::OnFinished(const net::DownloadResult& result) {
    Raise([this, result] {
        request_.SetStatusCode(result.status);
        responseHeaders_ = result.headers;
        if (result.cancelled) {
            Fail("Request has been cancelled.", Code(FileDownloaderStatusCode::WebRequestCanceled));
        } else if (result.timedOut) {
            Fail(FileDownloaderStatus::GetMessage(Code(FileDownloaderStatusCode::Timeout)),
                 Code(FileDownloaderStatusCode::Timeout));
        } else if (result.diskFull) {
            Log::Error("Can't finish download, because disk is full");
            Fail("There is no space on the disk to download the file",
                 Code(FileDownloaderStatusCode::NoSpaceOnDisk));
        } else if (!result.succeeded()) {
            // A transfer that broke after a 2xx status analyses to 0, which Fail turns into 1.
            Fail(result.error, FileDownloaderStatus::AnalyzeHttpStatusCode(result.status));
        } else {
            Completed = true;
            StatusCode = Code(FileDownloaderStatusCode::Success);
            Succeded.Raise();
            Executed.Raise();
        }
    });
}

void FileDownloadRequest::FailRequest(std::string error, int statusCode) {
    Raise([this, error = std::move(error), statusCode] { Fail(error, statusCode); });
}

void FileDownloadRequest::Fail(std::string error, int statusCode) {
    Error = std::move(error);
    StatusCode = statusCode == 0 ? Code(FileDownloaderStatusCode::UnknownError) : statusCode;
    Completed = true;
    Failed.Raise();
    Executed.Raise();
}

}  // namespace framework
