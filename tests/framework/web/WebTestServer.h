#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "framework/threading/EngineHostService.h"
#include "framework/threading/ThreadUtility.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace framework::web_test {

using testing_support::Gate;

// A loopback server with the answers the web tests need, and a running engine host so that
// events reach the main thread.
class WebFixture : public testing_support::EngineFixture {
protected:
    static constexpr int kFileSize = 200000;

    void SetUp() override;
    void TearDown() override;

    std::string Url(const std::string& path) const { return server.Url(path); }

    // Before the server, which may still be waiting on it while it stops.
    Gate gate;
    testing_support::LoopbackHttpServer server;
    EngineHostService host;
};

}  // namespace framework::web_test
