#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/assets/AssetsService.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace content::assets_test {

using testing_support::Gate;

// Bytes of a small image in a format, and of a bundle, for the server and for files on disk.
std::vector<std::uint8_t> PngBytes(int width, int height, std::uint32_t rgba);
std::vector<std::uint8_t> JpegBytes(int width, int height, std::uint32_t rgba);
std::vector<std::uint8_t> BundleBytes(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
// Every file below a folder, relative to it, sorted; empty when the folder is missing.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);
// The warnings and errors a capture holds, in order; information lines are left out, because
// whether they are written at all depends on which suite set up the process's logger first.
std::vector<std::string> Problems(const support::ConsoleCapture& console);

// A loopback server with the answers the assets tests download, counting the requests per path.
//   /media/<name>[?type=<Content-Type>]   a body that names the file; no type: no Content-Type
//   /image/png, /image/jpeg               a 2 x 1 image (red, blue) / an 8 x 8 green image
//   /image/broken                         "image/png" with bytes that are no image
//   /bundle/<name>                        a bundle named <name> with the asset "greeting"
//   /status/<code>                        that status
//   /stall                                a few bytes, then nothing until the gate opens
//   /trickle/<name>[?type=...]           /media/<name> in small pieces over some milliseconds
//   /gated/<name>                         /media/<name> as octet-stream, once the gate opens
class AssetsServer {
public:
    AssetsServer();
    ~AssetsServer();

    std::string Url(const std::string& path) const { return server_.Url(path); }
    int Hits(const std::string& path) const;
    static std::string MediaBody(const std::string& name);

    Gate gate;

private:
    void Count(const std::string& path);

    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    testing_support::LoopbackHttpServer server_;
};

// A running framework with the assets service, started from a configuration whose "CoreAssets"
// node the test may change before Start, on the virtual clock.
class AssetsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Configure(engine::EngineOptions& options) override;

    // Writes the configuration and starts the framework.
    void Start();
    // Stops the framework; Start may start it again.
    void Stop();
    // The packaged files, with the configuration Start writes.
    const std::filesystem::path& AssetsDir() const { return assetsDir_; }
    void WriteConfig();
    // Stops the framework, moves the clock on and starts again on the same data (a relaunch),
    // with the node as it is now.
    void Relaunch(double secondsLater);

    // The service as its callers see it, and the implementation with its lookups.
    framework::IAssetsService& Assets();
    AssetsService& Service();
    std::filesystem::path Persistent(const std::string& relative) const {
        return dataDir() / relative;
    }
    std::filesystem::path StreamingAssets() const { return assetsDir_ / "StreamingAssets"; }
    // Runs frames until the predicate holds; fails the test when it never does.
    void Await(const std::function<bool()>& done);

    AssetsServer server;
    // The "CoreAssets" node Start writes; its server is the loopback server.
    nlohmann::json assetsNode;

private:
    void Boot();

    std::filesystem::path assetsDir_;
    double startTime_ = 1'700'000'000.0;
};

}  // namespace content::assets_test
