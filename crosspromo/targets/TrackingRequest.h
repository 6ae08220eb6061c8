#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

// The settings every tracking request and click target reads from the "CrossPromo" node.
struct TrackingSettings {
    std::string storeWebHost;
    double timeoutSeconds = 30;

    // The node as it is now (its defaults when it is missing).
    static TrackingSettings Read();
};

// One GET of a tracking link; its answer arrives on the main thread.
class TrackingRequest {
public:
    struct Answer {
        // 0 when no answer arrived (refused, unreachable, timed out).
        int status = 0;
        // Why no answer arrived.
        std::string error;
        std::optional<std::string> location;
        // The address could not be requested at all.
        bool notSent = false;

        bool answered() const { return error.empty() && status != 0; }
        bool succeeded() const { return answered() && status >= 200 && status < 300; }
    };

    // Only http and https addresses are requested; any other fails at once, before this
    // returns.
    static void Get(const std::string& url, bool followRedirects, double timeoutSeconds,
                    std::function<void(const Answer&)> done);
};

}  // namespace game
