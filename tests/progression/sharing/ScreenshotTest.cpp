/*
 * Takes share pictures through the loaded main scene and reads the resulting PNG files back from
 * the fixture's data folder. A test loads the scene first, then hooks the share camera's
 * pre-render event, then asks for a picture and lets frames run, because both the capture and the
 * save finish in later frames. ReadPng takes size and channels straight from the header bytes and
 * leaves the pixels to the bitmap decoder. The save tests hand their own small bitmaps to the
 * controller, the scaling test needs no scene, and the last fixture adds a real renderer so that
 * the picture has content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture2D.h"
#include "progression/sharing/ScreenshotController.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

namespace fs = std::filesystem;
using game::ScreenshotController;

constexpr const char* kShare = "Canvas/settings/Controls/Share";

// Size and channel count come from the header and the pixels from the decoder, so the channels
// tell what the file stores even though the decoded bitmap holds four bytes a pixel.
struct PngFile {
    int width = 0;
    int height = 0;
    int channels = 0;
    render::Bitmap pixels;
};

// The file as a PNG decoder reads it, with the size and channels its header gives; a test
// failure when it is not a PNG file.
std::optional<PngFile> ReadPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty vector, which the size check below
    // turns into a test failure.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The minimum of 33 bytes is the signature (8) and the whole header chunk: length (4), name
    // (4), data (13) and checksum (4). The size is tested first, so the comparisons and the reads
    // up to byte 25 stay inside the vector.
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk follows the signature: length, "IHDR", width, height (big-endian),
    // bit depth, colour type (2: RGB, 6: RGBA).
    if (bytes.size() < 33 ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        // A non-fatal failure, since the fatal assertions need a function that returns void; the
        // caller stops on the empty optional instead.
        ADD_FAILURE() << file << " is not a PNG file";
        return std::nullopt;
    }
    // Joins four bytes with the highest first: 00 00 04 00 gives 4 << 8 = 1024.
    const auto big = [&](std::size_t at) {
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                bytes[at + 3]);
    };
    PngFile png;
    png.width = big(16);
    png.height = big(20);
    // Any other colour type gives 0, which fails the caller's comparison with an expected count.
    png.channels = bytes[25] == 2 ? 3 : bytes[25] == 6 ? 4 : 0;
    EXPECT_EQ(bytes[24], 8) << "8 bits per channel";
    std::string error;
    auto decoded = render::Bitmap::Decode(bytes, error);
    if (!decoded) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    png.pixels = std::move(*decoded);
    return png;
}

// The main scene's share picture, taken from the settings board's share button.
class ScreenshotTest : public run_test::RunFixture {
protected:
    fs::path File() const { return dataDir() / "screenshot.png"; }
    static ScreenshotController& Controller() { return *ScreenshotController::Instance(); }
    static render::Camera& ShareCamera() { return *Controller().screenshotCamera; }
    static engine::GameObject& Content() { return *Controller().screenshotContent; }

    // The three seconds let the settings board come up before its buttons are tapped. A failed
    // assertion in here ends only this helper, not the test that called it.
    void OpenSettings() {
        OpenMain();
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
        RunFor(3);
    }

    // Counts the share camera's pictures and notes whether the content showed in each.
    void WatchShareCamera() {
        // Call this after the scene has loaded, as it hooks the camera that exists now. A second
        // call replaces the stored connection but does not clear contentShown, so its count runs
        // on over scene loads.
        renders_ = ShareCamera().onPreRender.Connect(
            [this](render::Camera&) { contentShown.push_back(Content().activeSelf()); });
    }

    // One entry for each picture taken while watching: true if the frame object was active at that
    // moment.
    std::vector<bool> contentShown;

private:
    // Stored in the fixture and not in a local, so the connection lasts beyond the call that makes
    // it.
    engine::Event<render::Camera&>::Connection renders_;
};

// Three shares in a row: the first renders and saves, the second gets the kept texture, and the
// third comes after a level restart and must render and save again.
TEST_F(ScreenshotTest, AShareWritesTheSquarePictureOnceAndTheSceneReusesIt) {
    OpenSettings();
    WatchShareCamera();
    ASSERT_FALSE(Content().activeSelf()) << "the picture's frame is hidden outside pictures";
    ASSERT_TRUE(ui.Tap(kShare));
    RunFor(1);
    EXPECT_EQ(contentShown, std::vector<bool>{true}) << "one picture, with its frame";
    EXPECT_FALSE(Content().activeSelf());
    EXPECT_FALSE(Controller().isTakingScreenshot);

    const auto png = ReadPng(File());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1024);
    EXPECT_EQ(png->height, 1024);
    EXPECT_EQ(png->channels, 3) << "8-bit RGB";
    // Headless, nothing draws: the picture is the share camera's background, opaque.
    const engine::Color background = ShareCamera().backgroundColor;
    const engine::Color corner = png->pixels.At(0, 0);
    const engine::Color middle = png->pixels.At(512, 512);
    // The tolerance is one step of an 8-bit channel, because the float background colour is
    // rounded when it is stored.
    EXPECT_NEAR(corner.r, background.r, 1.0 / 255);
    EXPECT_NEAR(corner.b, background.b, 1.0 / 255);
    EXPECT_EQ(corner.a, 1.0f);
    // Two distant pixels that match exactly stand for an evenly filled picture.
    EXPECT_EQ(middle, corner);
    EXPECT_FALSE(fs::exists(File().string() + ".part"));

    // Holding a reference keeps the first texture alive, so a new one could not appear at the same
    // address and pass the comparison below.
    const std::shared_ptr<render::Texture2D> picture = Controller().screenshotTexture;
    // With the file removed, a second save would show itself by bringing it back.
    fs::remove(File());
    ASSERT_TRUE(ui.Tap(kShare));
    RunFor(1);
    EXPECT_EQ(contentShown.size(), 1u) << "the second share takes no new picture";
    EXPECT_EQ(Controller().screenshotTexture, picture);
    EXPECT_FALSE(fs::exists(File())) << "and saves nothing again";

    // A new scene takes a new picture.
    ASSERT_TRUE(ui.Tap("Canvas/settings/Controls/Close"));
    RunFor(1);
    game::GameManager::Instance()->RestartLevel();
    RunFor(3);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
    RunFor(3);
    // The share camera is looked up afresh and hooked again after the restart. The entry from the
    // first picture is still in contentShown, so one new picture makes two.
    WatchShareCamera();
    ASSERT_TRUE(ui.Tap(kShare));
    RunFor(1);
    EXPECT_EQ(contentShown.size(), 2u);
    EXPECT_TRUE(fs::is_regular_file(File()));
}

TEST_F(ScreenshotTest, ASecondRequestWhileThePictureIsTakenDoesNothing) {
    OpenMain();
    WatchShareCamera();
    // Called directly with no frame run in between, so all three requests fall before the end of
    // the same frame.
    Controller().OpenSharePanel();
    ASSERT_TRUE(Controller().isTakingScreenshot) << "until the end of the frame";
    Controller().OpenSharePanel();
    bool answered = false;
    // Starts as a real texture, so the null seen afterwards can only have come from the callback.
    std::shared_ptr<render::Texture2D> handed =
        std::make_shared<render::Texture2D>(render::Bitmap());
    Controller().TakeScreenshot([&](std::shared_ptr<render::Texture2D> picture) {
        answered = true;
        handed = std::move(picture);
    });
    EXPECT_TRUE(answered) << "at once";
    EXPECT_EQ(handed, nullptr);
    RunFor(1);
    // Three requests, one render: the two refused ones are not queued for a later frame either.
    EXPECT_EQ(contentShown.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(File()));
}

TEST_F(ScreenshotTest, TheFrameTakesItsTargetsPlaceAndOneOfItsRotations) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> rotations;
        bool withTarget;
    };
    // A list with a single rotation makes the pick predictable; an empty list must leave the
    // rotation set in the scene.
    const Case cases[] = {
        {"scene rotation and place", {}, false},
        {"the only rotation", {{0, 0, 15}}, false},
        {"at the target", {}, true},
    };
    OpenMain();
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({3, 4, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same pose, and the world position is read after this reset, so
        // nothing placed by an earlier case counts as the expected place.
        Content().transform().SetLocalEulerAngles({0, 0, 0});
        Content().transform().SetLocalPosition({0, -1.5f, 3});
        const engine::Vector3 before = Content().transform().position();
        // Without dropping the kept texture the next share would reuse it and the camera would not
        // render, leaving placed and turned unset.
        Controller().screenshotTexture = nullptr;
        Controller().screenshotContentRotations = c.rotations;
        Controller().SetCameraTarget(c.withTarget ? target : nullptr);
        engine::Vector3 placed;
        engine::Quaternion turned;
        // The pose is read at the moment of the picture, which is when it has to be right.
        auto seen = ShareCamera().onPreRender.Connect([&](render::Camera&) {
            placed = Content().transform().position();
            turned = Content().transform().localRotation();
        });
        Controller().OpenSharePanel();
        RunFrames(1);
        const engine::Vector3 expected = c.withTarget ? engine::Vector3{3, 4, 5} : before;
        EXPECT_LT((placed - expected).magnitude(), 1e-4f);
        const engine::Quaternion rotation = c.rotations.empty()
                                                ? engine::Quaternion::identity()
                                                : engine::Quaternion::Euler(c.rotations[0]);
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6
        // degrees.
        EXPECT_GT(std::fabs(engine::Quaternion::Dot(turned, rotation)), 0.9999f);
    }
}

TEST_F(ScreenshotTest, AFailedSaveIsLoggedAndCallsOnlyTheFailure) {
    struct Case {
        const char* name;
        std::string fileName;
        // Runs right after the save was asked for.
        std::function<void(const fs::path&)> interfere;
        // A part of the error text that belongs to this cause, so a failure for some other reason
        // does not pass.
        const char* logged;
    };
    const Case cases[] = {
        {"the path is a folder", "blocked.png", [](const fs::path&) {}, "cannot write"},
        {"the file goes away after the write", "vanishing.png",
         [](const fs::path& file) { fs::remove(file); }, "is missing"},
        {"a name that leaves the folder", "../outside.png", [](const fs::path&) {},
         "not a plain file name"},
    };
    OpenMain();
    // A folder that already has the picture's name stands in the way of the write.
    fs::create_directories(dataDir() / "blocked.png");
    auto picture = std::make_shared<render::Texture2D>(render::Bitmap(4, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error logged by an earlier one cannot satisfy the
        // search.
        support::ConsoleCapture console;
        // Counters and not flags, so a callback that ran twice would be noticed.
        int succeeded = 0;
        int failed = 0;
        Controller().SaveScreenshot(
            picture, c.fileName, [&] { ++succeeded; }, [&] { ++failed; });
        c.interfere(dataDir() / c.fileName);
        // The wait for a settled file gives up after its limit of real time.
        for (int second = 0; second < 6 && failed == 0; ++second) {
            // Repeated before every second, so the file is also removed if it turns up only after
            // the first call. Removing a file that is not there is no error.
            c.interfere(dataDir() / c.fileName);
            RunFor(1);
        }
        EXPECT_EQ(succeeded, 0);
        EXPECT_EQ(failed, 1);
        bool found = false;
        for (const auto& line : console.lines()) {
            found = found || (line.level == engine::ConsoleLevel::Error &&
                              line.text.find(c.logged) != std::string::npos);
        }
        EXPECT_TRUE(found) << "an error that says what failed";
        EXPECT_FALSE(fs::exists(dataDir() / (c.fileName + ".part")));
    }
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "outside.png"));
}

TEST_F(ScreenshotTest, ASavedPictureSettlesAndCallsOnlyTheSuccess) {
    OpenMain();
    int succeeded = 0;
    int failed = 0;
    render::Bitmap pixels(2, 2);
    // Four different colours with unequal channels, so swapped rows, columns or channels would not
    // compare equal.
    pixels.rgba = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    Controller().SaveScreenshot(
        std::make_shared<render::Texture2D>(pixels), "kept.png", [&] { ++succeeded; },
        [&] { ++failed; });
    EXPECT_EQ(succeeded, 0) << "not before the file has kept its length over two frames";
    // Two frames are enough for the length check, and both counters are read after it.
    RunFrames(2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    const auto png = ReadPng(dataDir() / "kept.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixels.rgba, pixels.rgba);
}

// Samples lie at pixel centres and are held at the edges. Going from 2 to 4 pixels, target pixel 1
// falls at (1 + 0.5) * 2 / 4 - 0.5 = 0.25, a quarter of the way from 0 to 200, which is 50. Going
// to one pixel falls at 0.5, the mean. A width of 0 gives no bytes at all.
TEST(ScreenshotScaleTest, PicturesAreSampledBilinearly) {
    render::Bitmap ramp(2, 1);
    ramp.rgba = {0, 0, 0, 255, 200, 100, 40, 255};
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"same size", 2, 1, ramp.rgba},
        {"twice as wide: the outer pixels stay, the inner ones blend",
         4,
         1,
         {0, 0, 0, 255, 50, 25, 10, 255, 150, 75, 30, 255, 200, 100, 40, 255}},
        {"half as wide: the mean", 1, 1, {100, 50, 20, 255}},
        {"taller: every row alike",
         2,
         2,
         {0, 0, 0, 255, 200, 100, 40, 255, 0, 0, 0, 255, 200, 100, 40, 255}},
        {"empty", 0, 3, {}},
    };
    for (const Case& c : cases) {
        const render::Bitmap scaled = ScreenshotController::ScaleTexture(ramp, c.width, c.height);
        EXPECT_EQ(scaled.rgba, c.expected) << c.name;
    }
}

// With the OpenGL back end in use the picture is the scene as the share camera sees it.
class DrawnScreenshotTest : public ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        // A narrow portrait screen, while the picture must still come out as a 1024 square.
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = 180;
        screen.heightPixels = 320;
        std::string error;
        auto renderer = render::OffscreenRenderer::Create(error);
        // Checked before the renderer is moved into the render world. A fatal failure during
        // set-up also keeps the test body from running without a renderer.
        ASSERT_NE(renderer, nullptr) << error;
        render::RenderWorld::Current().SetBackEnd(std::move(renderer));
    }
};

TEST_F(DrawnScreenshotTest, ThePictureShowsTheSceneAndItsFrame) {
    OpenMain();
    Controller().OpenSharePanel();
    RunFor(1);
    const auto png = ReadPng(File());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1024);
    EXPECT_EQ(png->height, 1024);
    // Row 0 is the top of the picture, so row 10 lies in the sky and row 700 well below the
    // middle.
    const engine::Color sky = png->pixels.At(512, 10);
    const engine::Color ground = png->pixels.At(512, 700);
    EXPECT_GT(std::fabs(sky.b - ground.b) + std::fabs(sky.g - ground.g), 0.1f)
        << "sky above, the level below";
    // The frame's orange bar across the bottom of the picture.
    const engine::Color bar = png->pixels.At(512, 955);
    // Orange is tested by its channel order, with loose limits, so shading may shift the exact
    // colour.
    EXPECT_GT(bar.r, 0.5f);
    EXPECT_LT(bar.b, 0.3f);
    EXPECT_GT(bar.r, bar.g);
}

}  // namespace
