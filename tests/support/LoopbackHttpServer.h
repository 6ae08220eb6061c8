#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace testing_support {

// Holds a slow route's answer until the test opens it (at the latest when the test ends).
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void Wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        opened.wait_for(lock, limit, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// An HTTP server on 127.0.0.1 at a free port, running on its own thread for one test.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    // Start sends one request to this path, which no test serves, before it returns.
    static constexpr std::string_view WarmUpPath = "/.loopback-warm-up";

    // Add routes before calling Start.
    httplib::Server& server() { return server_; }
    void Start();
    int port() const { return port_; }
    std::string Url(const std::string& path) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace testing_support
