/*
 * Checks the step after the download, where cached bytes become a texture or a bundle. Requests
 * pass from Downloading to Loading to Idle, skipping what the cache or memory already provides,
 * and Await runs the frames they need. Status 0 marks success, while 200 marks a file that was
 * obtained but could not be loaded. Loaded bundles are shared state of the engine, so the tests
 * unload them where a later load needs the name free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/assets/CachePaths.h"
#include "framework/core/Core.h"
#include "platform/engine/AssetBundle.h"
#include "tests/content/assets/AssetsFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace content::assets_test {
namespace {

using framework::AssetRequestState;

// Both variants of "cars" point to the same server file, which holds a bundle named "cars_hd".
// They have separate cache paths but collide when loaded, which the bundle test uses.
class LoadRequestTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        assetsNode["resources"] = nlohmann::json::parse(R"([
          {"identifier": "cars", "variants": [
            {"identifier": "hd", "resourceName": "cars_hd", "serverRelativePath": "bundle/cars_hd"},
            {"identifier": "copy", "resourceName": "cars_copy", "serverRelativePath": "bundle/cars_hd"}]}
        ])");
    }

    // Records what a request raises, in order.
    template <class Request>
    std::shared_ptr<std::vector<std::string>> Watch(Request& request) {
        // Shared between the caller and both handlers, so the list stays valid whichever of them
        // lives longest. Events raised before Watch is called are missed, so it suits requests
        // that are still running.
        auto events = std::make_shared<std::vector<std::string>>();
        request.ProgressUpdated().Subscribe([events](auto& updated) {
            events->push_back("progress " + std::to_string(updated.Progress()));
        });
        request.Finished().Subscribe([events](auto&) { events->push_back("finished"); });
        return events;
    }
};

// A picture must decode to the right size and colour; other bytes must end the request with an
// error and no texture.
TEST_F(LoadRequestTest, ImagesDecodeAndOtherBytesFail) {
    Start();
    struct Case {
        const char* path;
        bool loads;
        int width, height;
        engine::Color firstPixel;  // at the top left
    };
    // The last two cases download without trouble and fail at decoding, one with broken image data
    // and one with bytes that are no image.
    const Case cases[] = {
        {"/image/png", true, 2, 1, engine::Color::red()},
        {"/image/jpeg", true, 8, 8, engine::Color::green()},
        {"/image/broken", false, 0, 0, {}},
        {"/media/clip.mp4?type=video/mp4", false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        support::ConsoleCapture console;
        int finished = 0;
        auto request = Assets().LoadTemporaryTexture(
            server.Url(c.path), 1, [&](framework::ITextureRequest&) { ++finished; });
        EXPECT_EQ(request->State(), AssetRequestState::Downloading) << c.path;
        Await([&] { return request->IsDone(); });
        EXPECT_EQ(finished, 1) << c.path;
        EXPECT_EQ(request->State(), AssetRequestState::Idle) << c.path;
        EXPECT_FLOAT_EQ(request->Progress(), 1.0f) << c.path;
        EXPECT_EQ(request->IsSuccessful(), c.loads) << c.path;
        if (!c.loads) {
            // The download itself went well, which is why the status is 200 and not an error of
            // the transfer.
            EXPECT_EQ(request->StatusCode(), 200) << c.path;
            EXPECT_EQ(request->Error(),
                      "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
            EXPECT_EQ(request->LoadedTexture(), nullptr) << c.path;
            continue;
        }
        EXPECT_EQ(request->StatusCode(), 0) << c.path;
        const auto& texture = request->LoadedTexture();
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->width(), c.width) << c.path;
        EXPECT_EQ(texture->height(), c.height) << c.path;
        engine::Color pixel = texture->pixels().At(0, 0);
        // JPEG is lossy, so its green may come back slightly off; the same margin is applied to
        // the PNG for simplicity of the loop.
        const float jpegTolerance = 0.01f;
        EXPECT_NEAR(pixel.r, c.firstPixel.r, jpegTolerance) << c.path;
        EXPECT_NEAR(pixel.g, c.firstPixel.g, jpegTolerance) << c.path;
        EXPECT_NEAR(pixel.b, c.firstPixel.b, jpegTolerance) << c.path;
        EXPECT_NEAR(pixel.a, c.firstPixel.a, jpegTolerance) << c.path;
        EXPECT_EQ(Problems(console), std::vector<std::string>{}) << c.path;
    }

    // From the cache the second time: loaded at once, without asking the server.
    auto cached = Assets().LoadTemporaryTexture(server.Url("/image/png"), 1);
    // Checked without running a frame: a cached texture is decoded inside the call.
    EXPECT_TRUE(cached->IsDone());
    EXPECT_TRUE(cached->IsSuccessful());
    // The second of the picture's two pixels, which together with the red first one fixes the
    // left-to-right order.
    EXPECT_EQ(cached->LoadedTexture()->pixels().At(1, 0), engine::Color::blue());
    EXPECT_EQ(server.Hits("/image/png"), 1);
}

// One bundle is taken from the server, then from memory, and then blocks another file that carries
// the same bundle name.
TEST_F(LoadRequestTest, ABundleLoadsAcrossFramesAndThenFromMemory) {
    Start();
    auto request = Assets().LoadBundle("cars", "hd");
    auto events = Watch(*request);
    Await([&] { return request->IsDone(); });
    ASSERT_TRUE(request->IsSuccessful()) << request->Error();
    ASSERT_NE(request->Bundle(), nullptr);
    EXPECT_EQ(request->Bundle()->name(), "cars_hd");
    auto greeting = request->Bundle()->LoadAsset("greeting");
    ASSERT_TRUE(greeting.has_value());
    EXPECT_EQ(std::string(greeting->begin(), greeting->end()), "hello from cars_hd");
    // Must stop the test when it fails, since the index size() - 2 below would wrap around on a
    // shorter list.
    ASSERT_GE(events->size(), 2u);
    EXPECT_EQ(events->back(), "finished");
    EXPECT_EQ((*events)[events->size() - 2], "progress 1.000000") << "progress 1 comes first";

    // The variant's bundle is loaded already: served from memory, at once.
    int finished = 0;
    auto again = Assets().LoadBundle("cars", "hd", [&](framework::IBundleRequest&) { ++finished; });
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(finished, 1);
    // The same bundle object is shared, not a second one with equal contents.
    EXPECT_EQ(again->Bundle(), request->Bundle());
    EXPECT_EQ(server.Hits("/bundle/cars_hd"), 1);

    // Another variant whose file holds a bundle of a name already loaded cannot load it.
    support::ConsoleCapture console;
    // "copy" has its own cache path, so its file is obtained separately; the load then fails
    // because "cars_hd" is still registered. Unloading the first bundle is all that the retry
    // below needs.
    auto copy = Assets().LoadBundle("cars", "copy");
    Await([&] { return copy->IsDone(); });
    EXPECT_FALSE(copy->IsSuccessful());
    EXPECT_EQ(copy->StatusCode(), 200);
    EXPECT_EQ(copy->Error(),
              "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
    EXPECT_EQ(copy->Bundle(), nullptr);

    // Once the first is unloaded, the copy loads.
    request->Bundle()->Unload();
    auto retry = Assets().LoadBundle("cars", "copy");
    Await([&] { return retry->IsDone(); });
    EXPECT_TRUE(retry->IsSuccessful()) << retry->Error();
}

TEST_F(LoadRequestTest, DamagedBundleBytesFailTheLoad) {
    Start();
    std::vector<std::uint8_t> bytes = BundleBytes("cars_hd");
    // Inverts the last byte and leaves the length unchanged, so the damage can be noticed by
    // examining the contents but not by the size.
    bytes.back() ^= 0xFF;
    const std::string url = server.Url("/media/damaged.bin");
    const std::string base = CachePaths::TemporaryBasePath(url);
    WriteFile(Persistent(base), bytes);
    // The empty extension tells the cache that the data lies on the base path itself, where it was
    // just written. Version 1 matches the request below, so the damaged file is used and the
    // server is not asked.
    WriteFile(Persistent(base + ".meta"), R"({"fileVersion":1,"mimeType":"","fileExtension":""})");
    support::ConsoleCapture console;
    auto request = Assets().LoadTemporaryBundle(url, 1);
    EXPECT_EQ(request->State(), AssetRequestState::Loading) << "served from the cache";
    Await([&] { return request->IsDone(); });
    EXPECT_FALSE(request->IsSuccessful());
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(server.Hits("/media/damaged.bin"), 0);
}

TEST_F(LoadRequestTest, StoppingTheFrameworkEndsABundleLoadWithCancelled) {
    Start();
    auto loaded = Assets().LoadBundle("cars", "hd");
    Await([&] { return loaded->IsDone(); });
    // The file stays in the cache but the bundle leaves memory. Without this the second request
    // would be served at once and there would be no running load to stop.
    loaded->Bundle()->Unload();

    auto request = Assets().LoadBundle("cars", "hd");
    ASSERT_EQ(request->State(), AssetRequestState::Loading);
    auto events = Watch(*request);
    support::ConsoleCapture console;
    // Ends the running request inside this call; the checks below run before another frame.
    framework::Core::Deinitialize();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->IsSuccessful());
    EXPECT_EQ(request->StatusCode(), 401);
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_EQ(events->back(), "finished");
    // Exactly one end is allowed, even though the load is cut off from outside.
    EXPECT_EQ(std::count(events->begin(), events->end(), "finished"), 1);

    // Leaves the abandoned load time to complete, so that a bundle it registered late would be
    // seen.
    RunFrames(5);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty())
        << "the abandoned load never registers its bundle";
}

}  // namespace
}  // namespace content::assets_test
