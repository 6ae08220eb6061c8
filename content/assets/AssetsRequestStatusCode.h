#pragma once

#include <optional>
#include <string>

namespace content {

// How an assets request ended. Plain integers, because requests carry them as int.
namespace AssetsRequestStatusCode {

inline constexpr int Success = 0;
inline constexpr int UnknownError = 1;
inline constexpr int ResourceSaveFailed = 100;
inline constexpr int NoSpaceOnDisk = 101;
inline constexpr int ResourceLoadFailed = 200;
inline constexpr int BadWebRequest = 400;
inline constexpr int WebRequestCanceled = 401;
inline constexpr int AlreadyDownloading = 402;
inline constexpr int ClientClosedRequest = 499;
inline constexpr int ServerError = 500;

// The code's message; none for a value that is not a code.
std::optional<std::string> GetMessage(int code);
// The code for a status of the framework's file downloader.
int AnalyzeFileDownloaderStatusCode(int fileDownloaderStatusCode);

}  // namespace AssetsRequestStatusCode

}  // namespace content
