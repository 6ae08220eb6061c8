#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/HttpTypes.h"

namespace net {

// Asynchronous HTTP(S) on libcurl with the system's certificate validation, which is never
// switched off. All transfers run on one thread of the client's own; completion callbacks run on
// that thread, so callers hand the result to their main thread themselves. Destroying the client
// cancels what is still running (its callbacks report cancelled).
class HttpClient {
public:
    using Id = std::uint64_t;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    Id Send(HttpRequest request, std::function<void(HttpResponse)> onComplete);
    Id Download(DownloadRequest request, std::function<void(DownloadResult)> onComplete);
    // The transfer ends soon after, reporting cancelled; an unknown or finished id does nothing.
    void Cancel(Id id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
