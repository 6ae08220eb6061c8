#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace crosspromo_test {

// A loopback server with the creatives and tracking links of the tests. Every request is
// recorded (path and query, in arrival order) and counted per path.
//   /creative/<name>[?type=<Content-Type>]   a creative naming itself; "video/mp4" by default
//   /held/<name>[?type=...]                  the same, once the gate opens
//   /missing/<name>                          404
//   /found?to=<address>                      302 with that "Location"
//   /moved?to=<address>                      301 with that "Location"
//   /status/<code>                           that status
//   /hang                                    nothing until the gate opens
class PromoServer {
public:
    PromoServer();
    ~PromoServer();

    std::string Url(const std::string& path) const { return server_.Url(path); }
    // Percent-encodes an address for the "to" parameter.
    static std::string Encode(const std::string& text);
    static std::string CreativeBody(const std::string& name);

    int Hits(const std::string& path) const;
    // Paths with their query ("/found?to=..."), in arrival order.
    std::vector<std::string> Requests() const;
    // Held requests waiting now, and the most that ever waited at once.
    int Waiting() const;
    int MostWaiting() const;

    testing_support::Gate gate;

private:
    void Record(const std::string& path, const std::string& target);

    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::vector<std::string> requests_;
    int waiting_ = 0;
    int mostWaiting_ = 0;
    testing_support::LoopbackHttpServer server_;
};

}  // namespace crosspromo_test
