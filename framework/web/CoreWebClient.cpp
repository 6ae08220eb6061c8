#include "framework/web/CoreWebClient.h"

namespace framework {

net::HttpClient& CoreWebClient::Transport() {
    static net::HttpClient client;
    return client;
}

}  // namespace framework
