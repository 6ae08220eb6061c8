#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crosspromo/service/CrossPromoService.h"
#include "crosspromo/service/WaterfallEntry.h"
#include "tests/crosspromo/support/PromoServer.h"
#include "tests/crosspromo/support/ScriptedTargets.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace crosspromo_test {

// A running framework with the cross-promotion service, started from the shipped
// configuration with the "CrossPromo" node the test may change before Start, on the virtual
// clock, with a loopback server for creatives and tracking links. The waterfall source of the
// shipped configuration delivers nothing, so each test hands its waterfalls to the controllers.
class CrossPromoFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Configure(engine::EngineOptions& options) override;

    // Writes the configuration and starts the framework.
    void Start();

    game::CrossPromoService& Service();
    void Deliver(game::AdUnit unit, const std::vector<game::WaterfallEntry>& entries);
    // An entry promoting `app` with a creative (and a hosting page when given) on the server.
    game::WaterfallEntry Entry(const std::string& app, const std::string& creativePath,
                               const std::string& hostPath = {},
                               const std::string& placement = "default") const;
    // Puts the file in the assets cache, as an earlier run would have left it.
    void Precache(const std::string& path);
    // Runs frames until the predicate holds; fails the test when it never does.
    void Await(const std::function<bool()>& done, const char* what);
    // The cross-promotion warnings and errors logged so far, in order (the shipped configuration
    // names services this build does not have; their errors are not these tests' concern).
    std::vector<std::string> Problems() const;
    std::vector<std::string> OpenedUrls() const;
    static std::string ReadFile(const std::filesystem::path& path);

    PromoServer server;
    // The "CrossPromo" node Start writes.
    nlohmann::json promoNode;
    support::ConsoleCapture console;

private:
    std::filesystem::path assetsDir_;
};

}  // namespace crosspromo_test
