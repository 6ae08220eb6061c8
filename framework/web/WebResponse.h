#pragma once

#include <string>

#include "platform/net/HttpTypes.h"

namespace framework {

// What a web request got back: the HTTP status (0 when no answer arrived), the whole body as
// text, the headers, and the transport's reason when it failed.
struct WebResponse {
    int status = 0;
    std::string text;
    net::Headers headers;
    std::string error;
    bool timedOut = false;
    bool cancelled = false;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace framework
