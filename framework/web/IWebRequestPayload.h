#pragma once

#include <string>

namespace framework {

// The data a web request carries: attached to the URL, or sent as the body.
class IWebRequestPayload {
public:
    virtual ~IWebRequestPayload() = default;

    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    virtual bool AttachedToUrl() const = 0;
    // The query ("?a=1&b=2") or the body text.
    virtual std::string Text() const = 0;
};

}  // namespace framework
