#pragma once

#include <string>

namespace framework {

// How a file download ended.
enum class FileDownloaderStatusCode {
    Success = 0,
    UnknownError = 1,
    Timeout = 2,
    FileSaveFailed = 100,
    NoSpaceOnDisk = 101,
    FileAlreadyExist = 102,
    BadWebRequest = 400,
    WebRequestCanceled = 401,
    ServerError = 500,
};

namespace FileDownloaderStatus {

std::string GetMessage(int code);
// 2xx is success, 5xx a server error, anything else a bad request.
int AnalyzeHttpStatusCode(int httpStatus);

}  // namespace FileDownloaderStatus

}  // namespace framework
