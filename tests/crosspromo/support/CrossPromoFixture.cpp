/*
 * Builds a fresh framework around a test and tears it down again. SetUp makes a temporary assets
 * folder and loads the shipped "CrossPromo" node, which the test may edit until Start writes it
 * into a full configuration and boots the service from that. Waterfalls then go in through
 * Deliver, frames run through Await, and Problems and OpenedUrls read back what the service logged
 * and opened. The server, the console capture and the promo node are shared state that the tests
 * use directly.
 */
#include "tests/crosspromo/support/CrossPromoFixture.h"

#include <fstream>
#include <sstream>

#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "framework/threading/ThreadUtility.h"
#include "framework/utility/Application.h"
#include "platform/device/Device.h"
#include "platform/engine/Application.h"
#include "tests/monetization/support/TestServices.h"

namespace crosspromo_test {

namespace fs = std::filesystem;

void CrossPromoFixture::SetUp() {
    monetization_test::EnsureServiceTypes();
    // The script is one object for the whole process, so without this the answers and recorded
    // calls of an earlier test would show up in this one.
    ScriptedTargets::Script().Reset();
    // The path is set before the base class is set up, because Configure hands it to the engine
    // options.
    assetsDir_ = testing_support::MakeTempFolder("airtime-crosspromo-config");
    fs::create_directories(assetsDir_ / "Core");
    EngineFixture::SetUp();
    framework::ThreadUtility::SetMainThreadId();
    framework::Core::Reset();
    std::ifstream shipped(fs::path(AIRTIME_DEFAULT_ASSETS_DIR) / "Core" / "config.json");
    promoNode = nlohmann::json::parse(shipped)["CrossPromo"];
    // The click tests build their store links on this same host, so the two have to change
    // together.
    promoNode["storeWebHost"] = "play.store.test";
    // Long enough for a loopback answer, short enough that a hanging server ends the test soon.
    promoNode["trackingRequestTimeout"] = 0.4;
    // The device's stand-ins exist before any other thread asks them.
    device::Device::Current();
}

void CrossPromoFixture::TearDown() {
    // Releases request handlers that still wait at the gate, so that the shutdown below does not
    // have to sit out their wait.
    server.gate.Open();
    // A test may end without a successful Start; then there is nothing to deinitialize, but the
    // reset below still runs.
    if (framework::Core::IsInitialized()) {
        framework::Core::Deinitialize();
    }
    framework::Core::Reset();
    EngineFixture::TearDown();
    // With an error code the removal cannot throw, so a file that cannot be deleted does not fail
    // a test that has passed.
    std::error_code ignored;
    fs::remove_all(assetsDir_, ignored);
}

void CrossPromoFixture::Configure(engine::EngineOptions& options) {
    options.assetsDir = assetsDir_;
}

void CrossPromoFixture::Start() {
    // The file is read again because promoNode holds one node of it; the other nodes have to reach
    // the written copy as well. Changes made to promoNode after this call no longer have an effect
    // on the file.
    std::ifstream shipped(fs::path(AIRTIME_DEFAULT_ASSETS_DIR) / "Core" / "config.json");
    nlohmann::json config = nlohmann::json::parse(shipped);
    config["CrossPromo"] = promoNode;
    config["CoreAssets"]["timeout"] = 2000;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Bootstrap runs.
    std::ofstream(assetsDir_ / "Core" / "config.json") << config.dump(1, '\t');
    framework::Application::CacheRuntimeValues(
        {engine::Application::dataPath(), engine::Application::persistentDataPath(),
         engine::Application::temporaryCachePath(), engine::Application::streamingAssetsPath(),
         engine::Application::isBatchMode()});
    framework::Core::Bootstrap();
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on to
    // its next line.
    ASSERT_TRUE(framework::Core::IsInitialized());
    ASSERT_NE(framework::Core::GetService<game::CrossPromoService>(), nullptr);
}

// Dereferences the lookup without a check, so it may be called only after Start has succeeded.
game::CrossPromoService& CrossPromoFixture::Service() {
    return *framework::Core::GetService<game::CrossPromoService>();
}

void CrossPromoFixture::Deliver(game::AdUnit unit,
                                const std::vector<game::WaterfallEntry>& entries) {
    Service().GetAdUnitController(unit).SetWaterfallsData(entries);
}

// Derives the addresses and names from the app: "com.a" gives an impression link ending in
// "/status/200?imp=com.a", a click link ending in "/status/200?click=com.a" and the name "App
// com.a". The creation id is the creative's address, so two entries with the same creative share
// it.
game::WaterfallEntry CrossPromoFixture::Entry(const std::string& app,
                                              const std::string& creativePath,
                                              const std::string& hostPath,
                                              const std::string& placement) const {
    game::WaterfallEntry entry;
    entry.internalId = app;
    entry.targetPlacement = placement;
    // An empty path has to stay an empty address: it stands for an entry without a hosting page.
    entry.hostAssetUrl = hostPath.empty() ? std::string() : server.Url(hostPath);
    entry.contentAssetsUrl[game::WaterfallEntry::CreativeKey] = server.Url(creativePath);
    entry.impressionUrl = server.Url("/status/200?imp=" + app);
    entry.clickUrl = server.Url("/status/200?click=" + app);
    entry.displayName = "App " + app;
    entry.creationId = server.Url(creativePath);
    entry.mediaType = "game";
    return entry;
}

void CrossPromoFixture::Precache(const std::string& path) {
    ASSERT_NE(framework::Core::Assets(), nullptr) << "the framework is started";
    bool done = false;
    // Both callbacks end the wait, so a failed download is reported by the check below and not by
    // a long timeout. The download is a real request and counts in the server's Hits.
    framework::Core::Assets()->DownloadTemporaryResource(
        server.Url(path), 1, {}, [&done](const auto&) { done = true; },
        [&done](const auto&) { done = true; });
    Await([&] { return done; }, "the file reached the cache");
    ASSERT_TRUE(framework::Core::Assets()->IsTemporaryResourceUpToDate(server.Url(path), 1));
}

void CrossPromoFixture::Await(const std::function<bool()>& done, const char* what) {
    ASSERT_TRUE(RunUntil(done)) << "never happened: " << what;
}

std::vector<std::string> CrossPromoFixture::Problems() const {
    std::vector<std::string> problems;
    for (const auto& line : console.lines()) {
        const std::string& text = line.text;
        bool ours = text.starts_with("[cp]") || text.starts_with("[CP]") ||
                    text.find("Cross-Promotion") != std::string::npos;
        // Keeps a line when it is above Info and carries one of the three marks: "[cp] Error when
        // processing click." as a warning or error stays, the same text as Info is dropped.
        if (line.level != engine::ConsoleLevel::Info && ours) {
            problems.push_back(text);
        }
    }
    return problems;
}

std::vector<std::string> CrossPromoFixture::OpenedUrls() const {
    return device::StandIn<device::LinuxLinks>().openedUrls;
}

}  // namespace crosspromo_test

namespace crosspromo_test {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string CrossPromoFixture::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace crosspromo_test
