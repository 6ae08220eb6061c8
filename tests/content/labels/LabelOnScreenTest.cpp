/*
 * Renders an Arabic label offscreen and compares its pixels with plain text whose glyphs are
 * already in screen order. The fixture builds a camera, a canvas and a white board once per test,
 * and a drawing helper puts one text at a time on that board and returns the finished frame. A
 * third picture, drawn from the unshaped letters, proves that the comparison can tell a wrong
 * order from a right one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "tests/content/support/LabelFixture.h"

namespace content::testing {
namespace {

using engine::Color;
using engine::GameObject;

// The screen and the canvas reference resolution share this size, so one canvas unit is one pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 160;

// An Arabic label drawn by the OpenGL renderer, against the same glyphs typed in the order they
// must appear on the screen.
class LabelOnScreenTest : public LabelFixture {
protected:
    void SetUp() override {
        LabelFixture::SetUp();
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = kWidth;
        screen.heightPixels = kHeight;
        std::string error;
        auto renderer = render::OffscreenRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
        // Taken before the move below: the render world owns the renderer from then on, and this
        // pointer only observes it.
        renderer_ = renderer.get();
        render::RenderWorld::Current().SetBackEnd(std::move(renderer));
        GameObject* camera = GameObject::Create("Camera");
        camera->AddComponent<render::Camera>()->clearFlags = render::CameraClearFlags::SolidColor;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>()->referenceResolution = {kWidth, kHeight};
        ui::Canvas::ForceUpdateCanvases();
        GameObject* board = GameObject::Create("Board", &canvas->transform());
        auto* rect = board->AddComponent<ui::RectTransform>();
        // Anchors in opposite corners with no extra size stretch the board over the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        board->AddComponent<ui::Image>()->color = Color::white();
        board_ = board;
    }

    // One frame with black text of the given kind in the board's middle.
    template <class Make>
    render::Bitmap Draw(Make make) {
        GameObject* object = GameObject::Create("Text", &board_->transform());
        // The object stays inactive while it is being filled, so the text first shows with its
        // font size, colour and content all set.
        object->SetActive(false);
        auto* rect = object->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({300, 120});
        make(*object);
        object->SetActive(true);
        RunFrames(1);
        render::Bitmap frame = renderer_->ReadFrame();
        // The frame is read before the object goes. The extra frame afterwards lets the removal
        // take effect, so this text is not still on the board in the next picture.
        engine::Destroy(object);
        RunFrames(1);
        return frame;
    }

    // Takes labels and plain texts alike, so two pictures differ by their glyphs and not by their
    // style.
    static ui::Text& Style(ui::Text& text) {
        text.SetFontSize(64);
        text.alignment = ui::TextAnchor::MiddleCenter;
        text.color = Color::black();
        return text;
    }

    // Returns the largest difference of a single pixel, not an average, so one misplaced stroke is
    // enough to raise it. Red can stand for all channels because the picture is black on white.
    // Both bitmaps must have the screen's size.
    static float Difference(const render::Bitmap& a, const render::Bitmap& b) {
        float worst = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                worst = std::max(worst, std::fabs(a.At(x, y).r - b.At(x, y).r));
            }
        }
        return worst;
    }

    // Not owned; valid as long as the render world keeps its back end.
    render::OffscreenRenderer* renderer_ = nullptr;
    GameObject* board_ = nullptr;
};

TEST_F(LabelOnScreenTest, AnArabicLabelReadsRightToLeftInJoinedLetters) {
    service().SetActiveLanguage("Arabic");
    const auto drawn = Draw([](GameObject& object) {
        auto* label = object.AddComponent<Label>();
        Style(*label);
        // A label's layout derives the font size from this value, so setting the size in the
        // shared style would not be enough.
        label->defaultFontSize = 64;
        label->SetText(framework::LocalizationKey("start"));
    });
    // "ابدأ": alef with hamza (final), dal (final), beh (initial), alef (isolated), left to
    // right on the screen.
    const auto expected = Draw([](GameObject& object) {
        Style(*object.AddComponent<ui::Text>()).SetText("\uFE83\uFEAA\uFE91\uFE8D");
    });
    const auto logical = Draw([](GameObject& object) {
        Style(*object.AddComponent<ui::Text>()).SetText("ابدأ");
    });
    // Two blank frames would be equal too; this stops the test unless the glyph order visibly
    // matters.
    ASSERT_GT(Difference(expected, logical), 0.5f) << "the two orders look different";
    // Allows about three of 255 brightness steps.
    EXPECT_LT(Difference(drawn, expected), 3.0f / 255);
}

}  // namespace
}  // namespace content::testing
