#include "framework/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "framework/threading/ThreadUtility.h"
#include "framework/web/CoreWebClient.h"
#include "framework/web/UrlEncodedPayload.h"

namespace framework {

std::shared_ptr<WebRequest> WebRequest::Create(std::string url,
                                               std::shared_ptr<IWebRequestPayload> payload,
                                               std::string method, std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->Url = std::move(url);
    if (payload) {
        request->Method = payload->DefaultMethod();
        request->ContentType = payload->ContentType();
    }
    if (!method.empty()) {
        request->Method = std::move(method);
    }
    if (!contentType.empty()) {
        request->ContentType = std::move(contentType);
    }
    request->Payload = std::move(payload);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Create(
    std::string url, std::vector<std::pair<std::string, std::string>> values) {
    return Create(std::move(url), std::make_shared<UrlEncodedPayload>(std::move(values)));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    customHeaders_[std::move(name)] = std::move(value);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    auto sameName = [name](const std::pair<std::string, std::string>& header) {
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto found = std::find_if(Response.headers.begin(), Response.headers.end(), sameName);
    if (found == Response.headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string WebRequest::FullUrl() const {
    if (Payload && Payload->AttachedToUrl()) {
        return Url + Payload->Text();
    }
    return Url;
}

void WebRequest::Send(std::function<void(const WebRequest&)> callback) {
    if (sent_) {
        return;
    }
    sent_ = true;
    sendCallback_ = std::move(callback);

    net::HttpRequest request;
    request.method = Method;
    request.url = FullUrl();
    request.timeoutSeconds = Timeout / 1000.0;
    request.followRedirects = FollowRedirects;
    if (!ContentType.empty()) {
        request.headers.emplace_back("Content-Type", ContentType);
    }
    for (const auto& [name, value] : customHeaders_) {
        request.headers.emplace_back(name, value);
    }
    if (!Authorization.empty()) {
        request.headers.emplace_back("Authorization", Authorization);
    }
    if (Payload && !Payload->AttachedToUrl()) {
        request.body = Payload->Text();
    }
    std::shared_ptr<WebRequest> self = shared_from_this();
    transfer_ =
        CoreWebClient::Transport().Send(std::move(request), [self](net::HttpResponse response) {
            if (self->DispatchEventsInMainThread) {
                ThreadUtility::ExecuteOnMainThread(
                    [self, response = std::move(response)]() mutable {
                        self->Finish(std::move(response));
                    });
            } else {
                self->Finish(std::move(response));
            }
        });
}

void WebRequest::Abort() {
    if (transfer_ != 0) {
        CoreWebClient::Transport().Cancel(transfer_);
    }
}

void WebRequest::Finish(net::HttpResponse response) {
    Response.status = response.status;
    Response.text = std::move(response.body);
    Response.headers = std::move(response.headers);
    Response.error = std::move(response.error);
    Response.timedOut = response.timedOut;
    Response.cancelled = response.cancelled;
    (Response.Succeeded() ? Succeeded : Failed).Raise();
    Executed.Raise();
    if (auto callback = std::move(sendCallback_)) {
        callback(*this);
    }
}

}  // namespace framework
