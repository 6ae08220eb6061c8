#include "content/assets/AssetsRequestStatusCode.h"

#include "framework/web/FileDownloaderStatusCode.h"

namespace content {
namespace AssetsRequestStatusCode {

std::optional<std::string> GetMessage(int code) {
    switch (code) {
        case Success:
            return "Loading the resource has loaded successfully.";
        case UnknownError:
            return "Unknown assets request error.";
        case ResourceSaveFailed:
            return "Unknown error while saving the resource on disk.";
        case NoSpaceOnDisk:
            return "Not enough space on disk to save the resource.";
        case ResourceLoadFailed:
            return "Unknown error while loading the resource to memory.";
        case BadWebRequest:
            return "Invalid web request. Check settings of the resource variant in the config.";
        case WebRequestCanceled:
            return "Web request has been cancelled.";
        case AlreadyDownloading:
            return "Already downloading the assets resource by another request.";
        case ClientClosedRequest:
            return "Client closed the request.";
        case ServerError:
            return "Unknown server error.";
        default:
            return std::nullopt;
    }
}

int AnalyzeFileDownloaderStatusCode(int fileDownloaderStatusCode) {
    using framework::FileDownloaderStatusCode;
    switch (static_cast<FileDownloaderStatusCode>(fileDownloaderStatusCode)) {
        case FileDownloaderStatusCode::Success:
            return Success;
        case FileDownloaderStatusCode::UnknownError:
        case FileDownloaderStatusCode::Timeout:
            return UnknownError;
        case FileDownloaderStatusCode::FileSaveFailed:
        case FileDownloaderStatusCode::FileAlreadyExist:
            return ResourceSaveFailed;
        case FileDownloaderStatusCode::NoSpaceOnDisk:
            return NoSpaceOnDisk;
        case FileDownloaderStatusCode::BadWebRequest:
            return BadWebRequest;
        case FileDownloaderStatusCode::WebRequestCanceled:
            return WebRequestCanceled;
        case FileDownloaderStatusCode::ServerError:
            return ServerError;
    }
    return UnknownError;
}

}  // namespace AssetsRequestStatusCode
}  // namespace content
