#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/render/Bitmap.h"
#include "tests/app/AirtimeProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using app_test::Outcome;
using app_test::RunAirtime;

class OffscreenFramesTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing_support::MakeTempFolder("airtime-frames"); }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(OffscreenFramesTest, TheDefaultFrameIsThePlayMenuSlidInWithEverySpriteFound) {
    // A first launch: the consent board comes first, the play menu slides in after it.
    std::filesystem::create_directories(root / "phone");
    const std::filesystem::path file = root / "menu.png";
    const Outcome outcome =
        RunAirtime(root / "phone", "--headless --size 270x480 --screenshot " + file.string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err.find("cannot read the image"), std::string::npos) << outcome.err;
    std::string error;
    const auto picture = render::Bitmap::LoadPng(file, error);
    ASSERT_TRUE(picture.has_value()) << error;
    ASSERT_EQ(picture->width, 270);
    ASSERT_EQ(picture->height, 480);
    // The start control, 420 x 140 at 400 above the middle of the 1080 x 1920 canvas drawn at a
    // quarter of its size: white between its left edge and its label, unpressed.
    const engine::Color start = picture->At(135 - 43, 240 - 100);
    EXPECT_GT(std::min({start.r, start.g, start.b}), 0.85f)
        << start.r << " " << start.g << " " << start.b;
}

}  // namespace
