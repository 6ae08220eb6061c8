#pragma once

#include <functional>

#include "platform/net/HttpClient.h"

namespace framework {

// The framework's HTTP client: one shared transfer thread for every request and download, with
// a timeout per client object.
class CoreWebClient {
public:
    static constexpr int DefaultTimeout = 60000;

    // Milliseconds; values below 1 are ignored.
    int Timeout() const { return timeout_; }
    void SetTimeout(int milliseconds) {
        if (milliseconds >= 1) {
            timeout_ = milliseconds;
        }
    }
    double TimeoutSeconds() const { return timeout_ / 1000.0; }

    // The HTTP status of the last answer (0 before any).
    int StatusCode() const { return statusCode_; }
    void SetStatusCode(int status) { statusCode_ = status; }

    // The process's transfer client, made on first use.
    static net::HttpClient& Transport();

private:
    int timeout_ = DefaultTimeout;
    int statusCode_ = 0;
};

}  // namespace framework
