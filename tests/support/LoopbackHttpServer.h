#pragma once

#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a free port, running on its own thread for one test.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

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
