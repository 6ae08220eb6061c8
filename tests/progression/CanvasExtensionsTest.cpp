/*
 * Checks the conversion from screen pixels to canvas coordinates against the canvas of the real
 * main scene.
 */
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"
#include "progression/utils/CanvasExtensions.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/UiHarness.h"

namespace {

class CanvasExtensionsTest : public progression_test::ProgressionFixture {};

// The main scene's canvas matches the 1080 x 1920 test screen, pivot in the middle.
TEST_F(CanvasExtensionsTest, ScreenPointsAreMeasuredFromTheCanvasPivot) {
    ASSERT_TRUE(LoadScene("Main"));
    const ui::RectTransform* canvas = ui::RectTransform::Of(*support::UiHarness::Find("Canvas"));
    ASSERT_NE(canvas, nullptr);
    // The expected values hold only for this screen width, so another size stops the test here
    // instead of failing every case.
    ASSERT_EQ(device::Screen::width(), 1080);
    // The pivot is subtracted on each axis: {810, 480} becomes {810 - 540, 480 - 960} = {270,
    // -480}. This case has different signs on x and y, so swapped or mirrored axes would show.
    const struct {
        engine::Vector2 screen;
        engine::Vector2 canvas;
    } cases[] = {
        {{0, 0}, {-540, -960}},
        {{540, 960}, {0, 0}},
        {{1080, 1920}, {540, 960}},
        {{810, 480}, {270, -480}},
    };
    for (const auto& c : cases) {
        const engine::Vector2 at = game::CanvasExtensions::ScreenToCanvas(*canvas, c.screen);
        EXPECT_NEAR(at.x, c.canvas.x, 1e-3f) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(at.y, c.canvas.y, 1e-3f) << c.screen.x << ", " << c.screen.y;
    }
}

}  // namespace
