/*
 * Supplies the assets tests with generated images and bundles, file helpers, a loopback HTTP
 * server and a framework that can be stopped and relaunched on the same data. Setup makes a
 * temporary assets folder and a "CoreAssets" node pointing at the server; a test may edit the node
 * until Start writes it into the configuration and boots the framework. The server's handlers run
 * on its own threads, so the request counts sit behind a mutex and the slow answers wait on a gate
 * the test opens. Teardown opens that gate before it shuts the framework down.
 */
#include "tests/content/assets/AssetsFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <stb_image_write.h>

#include "framework/core/Core.h"
#include "framework/threading/ThreadUtility.h"
#include "framework/utility/Application.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Time.h"
#include "tests/content/support/LocalizationFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace content::assets_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The stb writers hand over their output through this callback, possibly in several pieces, so
// each piece is appended to the vector passed as context.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data),
                static_cast<std::uint8_t*>(data) + size);
}

// Takes the colour as 0xRRGGBBAA and writes the highest byte first: 0x00FF00FF becomes 0, 255, 0,
// 255, an opaque green. Shifting instead of copying memory keeps this the same on any byte order.
std::vector<std::uint8_t> Pixels(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        for (int shift : {24, 16, 8, 0}) {
            pixels.push_back(static_cast<std::uint8_t>(rgba >> shift));
        }
    }
    return pixels;
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<std::uint8_t> PngBytes(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels = Pixels(width, height, rgba);
    std::vector<std::uint8_t> out;
    // The last argument is the row length in bytes: four channels per pixel, with no padding
    // between rows.
    stbi_write_png_to_func(&Collect, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::vector<std::uint8_t> JpegBytes(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels = Pixels(width, height, rgba);
    std::vector<std::uint8_t> out;
    // Quality 100 still is lossy, and JPEG holds no alpha, so decoded pixels need not equal the
    // input exactly.
    stbi_write_jpg_to_func(&Collect, &out, width, height, 4, pixels.data(), 100);
    return out;
}

std::vector<std::uint8_t> BundleBytes(const std::string& name) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> assets;
    // The content depends on the bundle's name, so a test can tell from the asset which bundle it
    // came from.
    std::string greeting = "hello from " + name;
    assets.emplace_back("greeting", std::vector<std::uint8_t>(greeting.begin(), greeting.end()));
    return engine::EncodeAssetBundle(name, assets);
}

// Returns an empty string for a file that cannot be opened, so a missing file and an empty one
// look alike to the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // Missing parent folders are created first, since opening the stream would fail without them.
    // An existing file is replaced.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, Text(bytes));
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // The overload with an error code reports a missing folder as false instead of throwing.
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Forward slashes on every platform, so tests can compare against plain literals.
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // Directory iteration has no defined order; without the sort, comparisons with an expected
    // list would depend on the file system.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Problems(const support::ConsoleCapture& console) {
    std::vector<std::string> problems;
    for (const auto& line : console.lines()) {
        if (line.level != engine::ConsoleLevel::Info) {
            problems.push_back(line.text);
        }
    }
    return problems;
}

AssetsServer::AssetsServer() {
    httplib::Server& s = server_.server();
    // The framework's client outlives each test's server: connections kept alive would hold
    // the server's stop until they time out.
    s.set_keep_alive_max_count(1);
    s.Get(R"(/media/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        // The path is counted without its query, so Hits("/media/x") also includes requests for
        // /media/x?type=image/png.
        Count(req.path);
        std::string body = MediaBody(req.matches[1]);
        if (req.has_param("type")) {
            res.set_content(body, req.get_param_value("type"));
        } else {
            res.body = body;
        }
    });
    s.Get("/image/png", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        // Red on the left, blue on the right.
        std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 0, 255, 255};
        std::vector<std::uint8_t> out;
        // The row length of 8 is two pixels of four bytes each.
        stbi_write_png_to_func(&Collect, &out, 2, 1, 4, pixels.data(), 8);
        res.set_content(Text(out), "image/png");
    });
    s.Get("/image/jpeg", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        res.set_content(Text(JpegBytes(8, 8, 0x00FF00FF)), "image/jpeg");
    });
    s.Get("/image/broken", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        res.set_content("these bytes are not an image", "image/png");
    });
    s.Get(R"(/trickle/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        // The provider below runs after this handler has returned, so it shares ownership of the
        // body instead of referring to a local.
        auto body = std::make_shared<std::string>(MediaBody(req.matches[1]));
        std::string type =
            req.has_param("type") ? req.get_param_value("type") : "application/octet-stream";
        // Small pieces with pauses, so that a download spends its time in flight.
        res.set_content_provider(
            body->size(), type, [body](size_t offset, size_t length, httplib::DataSink& sink) {
                // The server calls this again with a new offset until the whole body is sent. A
                // body of just over 50000 bytes takes 25 pieces of at most 2048, so at least 25
                // milliseconds.
                std::this_thread::sleep_for(1ms);
                sink.write(body->data() + offset, std::min<size_t>(length, 2048));
                return true;
            });
    });
    s.Get(R"(/bundle/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        res.set_content(Text(BundleBytes(req.matches[1])), "application/octet-stream");
    });
    s.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        // The route's pattern admits digits only, so the conversion never meets other text.
        res.status = std::stoi(req.matches[1]);
        res.set_content("no", "text/plain");
    });
    s.Get("/stall", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        res.set_chunked_content_provider("application/octet-stream",
                                         [this](size_t offset, httplib::DataSink& sink) {
                                             // The first call sends five bytes, so the client has
                                             // a response under way. The next call comes with
                                             // offset 5, waits at the gate and then ends the body.
                                             if (offset == 0) {
                                                 sink.write("start", 5);
                                                 return true;
                                             }
                                             gate.Wait(5s);
                                             sink.done();
                                             return true;
                                         });
    });
    s.Get(R"(/gated/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Count(req.path);
        // Waiting before the handler returns holds back the whole response, headers included,
        // unlike /stall, which has already sent its first bytes.
        gate.Wait(5s);
        res.set_content(MediaBody(req.matches[1]), "application/octet-stream");
    });
    // Started last, so that no request can arrive before its route exists.
    server_.Start();
}

AssetsServer::~AssetsServer() {
    // Releases handlers still waiting, so they do not delay the server's stop. server_ is declared
    // last and thus destroyed first, while the gate, the mutex and the counts its handlers use
    // still exist.
    gate.Open();
}

std::string AssetsServer::MediaBody(const std::string& name) {
    std::string body;
    // Whole repeats are added until the size is reached, so the result may run slightly over: the
    // 17 bytes for "clip" repeat 2942 times and give 50014. The same name gives the same body,
    // which lets tests compare a download with a fresh call.
    while (body.size() < 50000) {
        body += "contents of " + name + ";";
    }
    return body;
}

void AssetsServer::Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
}

int AssetsServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = hits_.find(path);
    // A path nobody requested counts as 0 and is not added to the map.
    return found == hits_.end() ? 0 : found->second;
}

void AssetsFixture::SetUp() {
    // The folder has to exist and assetsDir_ has to be set before Configure copies it into the
    // engine options.
    assetsDir_ = testing_support::MakeTempFolder("airtime-assets-config");
    fs::create_directories(assetsDir_ / "Core");
    fs::create_directories(assetsDir_ / "StreamingAssets");
    content::testing::EnsureRegistered();
    EngineFixture::SetUp();
    framework::ThreadUtility::SetMainThreadId();
    framework::Core::Reset();
    assetsNode = {{"timeout", 2000},
                  {"temporaryResourcesRetention", 7},
                  {"serverConfig", {{"url", server.Url("/")}}},
                  {"resources", nlohmann::json::array()}};
}

void AssetsFixture::TearDown() {
    // Opened first, so that downloads held by the server can finish instead of holding up the
    // shutdown.
    server.gate.Open();
    // A test may never have started the framework, or may have stopped it already.
    if (framework::Core::IsInitialized()) {
        framework::Core::Deinitialize();
    }
    framework::Core::Reset();
    EngineFixture::TearDown();
    std::error_code ignored;
    fs::remove_all(assetsDir_, ignored);
}

void AssetsFixture::Configure(engine::EngineOptions& options) {
    options.assetsDir = assetsDir_;
    // Relaunch changes startTime_ before it restarts the engine, which is how the new run begins
    // at a later time.
    options.startUnixTime = startTime_;
}

void AssetsFixture::Start() {
    Boot();
}

void AssetsFixture::Stop() {
    framework::Core::Deinitialize();
    framework::Core::Reset();
}

void AssetsFixture::WriteConfig() {
    // The shipped configuration is the base and only the assets node is replaced. If the file is
    // missing, the parser throws.
    std::ifstream shipped(fs::path(AIRTIME_DEFAULT_ASSETS_DIR) / "Core" / "config.json");
    nlohmann::json config = nlohmann::json::parse(shipped);
    config["CoreAssets"] = assetsNode;
    // The logger keeps the first configuration of the process for good; the localization suites
    // in this binary read information lines, so every suite asks for them.
    for (auto& [build, settings] :
         config["Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode"].items()) {
        if (settings.is_object() && settings.contains("typeFilter")) {
            settings["typeFilter"] = 7;
        }
    }
    WriteFile(assetsDir_ / "Core" / "config.json", config.dump(1, '\t'));
}

void AssetsFixture::Boot() {
    WriteConfig();
    // The framework gets the engine's paths before it boots, so it works in this test's folders.
    framework::Application::CacheRuntimeValues(
        {engine::Application::dataPath(), engine::Application::persistentDataPath(),
         engine::Application::temporaryCachePath(), engine::Application::streamingAssetsPath(),
         engine::Application::isBatchMode()});
    {
        // The shipped configuration names services this library does not build; their errors
        // are not this fixture's concern.
        support::ConsoleCapture quiet;
        // The capture ends with this block, so it does not swallow what a test provokes later.
        framework::Core::Bootstrap();
    }
    ASSERT_TRUE(framework::Core::IsInitialized());
    ASSERT_NE(framework::Core::Assets(), nullptr);
}

void AssetsFixture::Relaunch(double secondsLater) {
    Stop();
    // The clock is read before Restart replaces the engine. At 1700000050 with 86400 seconds to
    // add, the next run starts at 1700086450.
    startTime_ = engine::Time::UnixNow() + secondsLater;
    Restart();
    Boot();
}

framework::IAssetsService& AssetsFixture::Assets() {
    return *framework::Core::Assets();
}

AssetsService& AssetsFixture::Service() {
    // Casting to a reference throws std::bad_cast if the framework holds another implementation.
    // As in Assets(), the framework must be started first.
    return dynamic_cast<AssetsService&>(*framework::Core::Assets());
}

void AssetsFixture::Await(const std::function<bool()>& done) {
    // The failure returns from this function only; the calling test carries on unless it checks
    // for it.
    ASSERT_TRUE(RunUntil(done)) << "the download never ended";
}

}  // namespace content::assets_test
