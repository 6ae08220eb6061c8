#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/utility/Event.h"
#include "framework/web/IWebRequestPayload.h"
#include "framework/web/WebResponse.h"
#include "platform/net/HttpClient.h"

namespace framework {

// One HTTP exchange on the framework's transfer thread. Its events (and the callback given to
// Send) are raised on the main thread unless DispatchEventsInMainThread is switched off, in which
// case they run on the transfer thread. Only 2xx answers succeed. Requests live in shared
// pointers so that a request in flight keeps itself alive.
//
//     auto request = WebRequest::Create(url, std::make_shared<JsonHttpContent>(text));
//     request->Succeeded.Subscribe([request] { Use(request->Response.text); });
//     request->Send();
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static inline bool DispatchEventsToMainThreadByDefault = true;
    static constexpr int DefaultTimeout = 10000;

    // The method and content type default to the payload's.
    static std::shared_ptr<WebRequest> Create(std::string url,
                                              std::shared_ptr<IWebRequestPayload> payload = {},
                                              std::string method = {},
                                              std::string contentType = {});
    // A GET with the values in the query, in the order given.
    static std::shared_ptr<WebRequest> Create(
        std::string url, std::vector<std::pair<std::string, std::string>> values);

    std::string Url;
    std::string ContentType;
    std::string Method = "GET";
    int Timeout = DefaultTimeout;  // milliseconds, for the whole exchange
    // Off, a redirect is the answer: its status and its "Location" header.
    bool FollowRedirects = true;
    // Sent as the "Authorization" header; never logged.
    std::string Authorization;
    bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault;
    std::shared_ptr<IWebRequestPayload> Payload;
    // Written just before the events are raised.
    WebResponse Response;

    Event<> Succeeded;
    Event<> Failed;
    Event<> Executed;

    bool Sent() const { return sent_; }
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The URL with the payload's query when the payload travels in the URL.
    std::string FullUrl() const;

    // Sends once; a second call does nothing. The callback runs after the events.
    void Send(std::function<void(const WebRequest&)> callback = {});
    void Abort();

private:
    WebRequest() = default;
    void Finish(net::HttpResponse response);

    std::map<std::string, std::string> customHeaders_;
    std::function<void(const WebRequest&)> sendCallback_;
    bool sent_ = false;
    net::HttpClient::Id transfer_ = 0;
};

}  // namespace framework
