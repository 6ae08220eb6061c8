#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace net {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;             // http or https only
    Headers headers;
    std::string body;
    double timeoutSeconds = 30;  // the whole exchange; 0 for none
    double connectTimeoutSeconds = 10;
    bool followRedirects = true;
    int maxRedirects = 5;
};

struct HttpResponse {
    int status = 0;   // 0 when no answer arrived
    Headers headers;  // names in lower case
    std::string body;
    std::string error;  // empty when an answer arrived
    bool timedOut = false;
    bool cancelled = false;
    std::string finalUrl;  // after redirects

    // An answer with a 2xx status; every other outcome is a failure.
    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
    const std::string* Header(std::string_view lowerCaseName) const;
};

struct DownloadRequest {
    std::string url;
    Headers headers;
    // Written only on success: the data lands in a temporary file beside it, renamed at the end.
    std::filesystem::path destination;
    double idleTimeoutSeconds = 30;  // no data for this long fails the download
    double connectTimeoutSeconds = 10;
    // Bytes so far and expected in all (0 when unknown); called on the client's thread.
    std::function<void(std::uint64_t received, std::uint64_t total)> progress;
};

struct DownloadResult {
    int status = 0;
    std::string error;
    bool timedOut = false;
    bool cancelled = false;
    bool diskFull = false;  // writing the file failed for want of space
    std::uint64_t bytes = 0;
    std::string contentType;
    Headers headers;             // of the final answer, names in lower case
    std::filesystem::path file;  // the destination, when it succeeded

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace net
