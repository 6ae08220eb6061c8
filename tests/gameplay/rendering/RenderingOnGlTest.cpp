/*
 * Draws small scenes with OpenGL and judges the pixels read back, once for each Target. SetUp
 * installs a back end in the render world and stores a matching reader in readFrame_, and Frame
 * runs one engine frame and then calls that reader. The blur test compares frames by edge energy,
 * correlation and mean brightness, while the preview test counts pixels that differ from a green
 * background. For a window, the X server, the DISPLAY value, the window and the renderer are set
 * up in that order and taken down in reverse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/TypeRegistration.h"
#include "gameplay/rendering/BlurEffect.h"
#include "gameplay/rendering/RenderToTextureScript.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/XvfbDisplay.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using game::BlurEffect;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The test parameter: it decides which branch of SetUp runs and how each case is named.
enum class Target { Offscreen, Window };

// Frames drawn with OpenGL on llvmpipe and read back: into the offscreen renderer's picture,
// or into a window on an X server of the test's own, read from its back buffer.
class RenderingOnGlTest : public testing_support::EngineFixture,
                          public ::testing::WithParamInterface<Target> {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine's screen gets the same size as the window opened below, so layout and pixel
        // coordinates agree.
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = kWidth;
        screen.heightPixels = kHeight;
        std::string error;
        if (GetParam() == Target::Offscreen) {
            auto renderer = render::OffscreenRenderer::Create(error);
            ASSERT_NE(renderer, nullptr) << error;
            // The lambda keeps a plain pointer because the next line hands ownership to the render
            // world. It may be called only while that back end is installed.
            readFrame_ = [r = renderer.get()] { return r->ReadFrame(); };
            render::RenderWorld::Current().SetBackEnd(std::move(renderer));
            return;
        }
        // Tells a machine without the X server, where the test is skipped, from a server that
        // failed to start, which fails the test.
        bool missing = false;
        xvfb_ = testing_support::XvfbDisplay::Start(error, missing);
        if (missing) {
            GTEST_SKIP() << error;
        }
        ASSERT_NE(xvfb_, nullptr) << error;
        // The window opens on the display this variable names, so it has to be set first.
        display_.emplace("DISPLAY", xvfb_->name());
        window_ = window::Window::Open({kWidth, kHeight, "Airtime test"}, error);
        ASSERT_NE(window_, nullptr) << error;
        // The tests read fixed pixel positions, so a window of another size would make them sample
        // the wrong places.
        ASSERT_EQ(window_->pixelWidth(), kWidth);
        ASSERT_EQ(window_->pixelHeight(), kHeight);
        window::Window* window = window_.get();
        // The renderer makes the window's context current through this plain pointer, so the
        // window must outlive the renderer.
        auto renderer = render::WindowRenderer::Create([window] { window->MakeCurrent(); }, error);
        ASSERT_NE(renderer, nullptr) << error;
        readFrame_ = [r = renderer.get()] { return r->ReadFrame(); };
        render::RenderWorld::Current().SetBackEnd(std::move(renderer));
    }
    void TearDown() override {
        // What draws into the window goes before the window.
        if (window_ != nullptr) {
            // Installing the null back end releases the window renderer while its window still
            // exists. With the offscreen target, or after a skip, window_ is null and this step is
            // passed over.
            render::RenderWorld::Current().SetBackEnd(
                std::make_unique<render::NullRenderBackEnd>());
        }
        EngineFixture::TearDown();
        window_.reset();
        display_.reset();
        xvfb_.reset();
    }

    render::Camera& MakeCamera(const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<render::Camera>();
        camera->clearFlags = render::CameraClearFlags::SolidColor;
        return *camera;
    }

    // Each call advances the game by one frame, so two calls in a row are two moments and not two
    // copies of one picture.
    render::Bitmap Frame() {
        RunFrames(1);
        return readFrame_();
    }

    // The summed squared difference between neighbouring pixels' brightness: what a blur
    // takes away.
    static double HighFrequencyEnergy(const render::Bitmap& frame) {
        // The weights add up to 1, so white gives 1 and black 0, and a hard step between them has
        // a squared difference of 1.
        auto brightness = [&](int x, int y) {
            const Color c = frame.At(x, y);
            return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        };
        double energy = 0;
        // Both loops stop one short so that the right and next-row neighbours exist. The last row
        // and column count only as neighbours.
        for (int y = 0; y + 1 < frame.height; ++y) {
            for (int x = 0; x + 1 < frame.width; ++x) {
                const double here = brightness(x, y);
                energy += std::pow(brightness(x + 1, y) - here, 2) +
                          std::pow(brightness(x, y + 1) - here, 2);
            }
        }
        return energy;
    }

    // How alike two frames' brightness patterns are, -1 to 1.
    static double Correlation(const render::Bitmap& a, const render::Bitmap& b) {
        // Both frames must have the same size, since b is read at a's coordinates. A wholly black
        // frame makes the divisor zero and the result NaN, which fails the test's greater-than
        // check.
        const double meanA = MeanBrightness(a);
        const double meanB = MeanBrightness(b);
        double ab = 0, aa = 0, bb = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                // Red alone stands for brightness, which matches MeanBrightness for grey pixels
                // such as the checkerboard's.
                const double da = a.At(x, y).r - meanA;
                const double db = b.At(x, y).r - meanB;
                ab += da * db;
                aa += da * da;
                bb += db * db;
            }
        }
        return ab / std::sqrt(aa * bb);
    }

    static double MeanBrightness(const render::Bitmap& frame) {
        double sum = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Color c = frame.At(x, y);
                sum += (c.r + c.g + c.b) / 3;
            }
        }
        return sum / (frame.width * frame.height);
    }

    std::function<render::Bitmap()> readFrame_;
    // These three are declared in the order they are set up, so destruction in reverse also closes
    // the window before its server.
    std::unique_ptr<testing_support::XvfbDisplay> xvfb_;
    std::optional<testing_support::ScopedEnvironment> display_;
    std::unique_ptr<window::Window> window_;
};

TEST_P(RenderingOnGlTest, TheBlurredViewKeepsItsBrightnessAndLosesItsFineDetail) {
    render::Camera& camera = MakeCamera("Main", {0, 0, -5});
    // A checkerboard of 32-pixel squares filling the view: sharp edges, coarse pattern.
    render::Bitmap checker(160, 120);
    for (int y = 0; y < checker.height; ++y) {
        for (int x = 0; x < checker.width; ++x) {
            // Whole-number division gives the square's column and row, and an even sum is white.
            // Pixel (16, 0) gives 1 + 0 and is black; (16, 16) gives 1 + 1 and is white. Squares
            // of 16 texels show as about 32 pixels because the view is twice the texture's size.
            const std::uint8_t v = ((x / 16 + y / 16) % 2 == 0) ? 255 : 0;
            std::uint8_t* p = &checker.rgba[(static_cast<std::size_t>(y) * checker.width + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    }
    GameObject* board = GameObject::Create("Checker");
    // At 5 units, a 60 degree vertical field of view spans 2 * 5 * tan 30 = 5.77 units, and 7.70
    // across at 4:3, so a quad of this size just covers such a view.
    board->transform().SetLocalScale({7.7f, 5.8f, 1});
    auto* renderer = board->AddComponent<render::MeshRenderer>();
    renderer->mesh = "Quad";
    renderer->materialData.shader = "Unlit/Texture";
    renderer->material()->SetMainTexture(std::make_shared<render::Texture2D>(checker));
    auto* effect = camera.gameObject().AddComponent<BlurEffect>();
    effect->SetScale(0.25f);
    effect->SetPasses(2);

    // Taken with the effect attached but before any Blur, this is the baseline for the later
    // comparisons.
    const render::Bitmap sharp = Frame();
    const double sharpEnergy = HighFrequencyEnergy(sharp);
    // A black to white step adds 1, or 0.25 + 0.25 = 0.5 when spread over two pixels, so thousands
    // of edge pixels clear this limit.
    ASSERT_GT(sharpEnergy, 1000) << "some 4800 edge pixels, each softened over two";

    effect->Blur(0);
    const render::Bitmap blurred = Frame();
    const double blurredEnergy = HighFrequencyEnergy(blurred);
    EXPECT_LT(blurredEnergy, 0.2 * sharpEnergy) << "the edges are soft";
    EXPECT_GT(Correlation(sharp, blurred), 0.8) << "the squares are still there";
    EXPECT_NEAR(MeanBrightness(blurred), MeanBrightness(sharp), 0.02);
    // Each temporary image the blur borrowed must have been handed back by the end of the frame.
    EXPECT_EQ(render::RenderWorld::Current().temporaryInUse, 0);

    // Halfway through sharpening the picture is half the sharp one.
    effect->Sharpen(1);
    RunFor(0.5);
    const render::Bitmap half = Frame();
    // Mixing half sharp with half nearly flat halves the differences, and squaring leaves about a
    // quarter of the sharp energy. That lies below the 0.6 limit and well above what the blurred
    // frame has.
    const double halfEnergy = HighFrequencyEnergy(half);
    EXPECT_GT(halfEnergy, 2 * blurredEnergy);
    EXPECT_LT(halfEnergy, 0.6 * sharpEnergy);

    effect->Sharpen(0);
    EXPECT_NEAR(HighFrequencyEnergy(Frame()), sharpEnergy, 0.01 * sharpEnergy);
}

TEST_P(RenderingOnGlTest, ThePreviewImageHoldsTheCarTheScreenCameraDoesNotSee) {
    const int carLayer = engine::LayerMask::NameToLayer("Car");
    // The layer number is used as a shift count below, so a negative one must stop the test here.
    ASSERT_GE(carLayer, 0);
    render::Camera& screenCamera = MakeCamera("Main", {0, 0, -10});
    screenCamera.backgroundColor = Color(0, 0, 0, 1);
    // This mask is the exact complement of the preview camera's, so an object on the car layer can
    // reach the screen only through the preview image.
    screenCamera.cullingMask = ~(1 << carLayer);
    render::Camera& previewCamera = MakeCamera("Preview", {3, 2, -3.5f});
    previewCamera.transform().LookAt(Vector3{0, 0.3f, 0});
    previewCamera.backgroundColor = Color(0, 1, 0, 1);
    previewCamera.cullingMask = 1 << carLayer;

    auto car = engine::Resources::Load("Cars/Sedan");
    ASSERT_NE(car, nullptr);
    GameObject* model = engine::Instantiate(*car);
    // A kinematic body is not moved by gravity, so the car stays where the test puts it from frame
    // to frame.
    model->GetComponent<physics::Rigidbody>()->SetKinematic(true);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::RectTransform>();
    // The reference resolution equals the screen's, so the image's 160 units come out as 160
    // pixels.
    canvasObject->AddComponent<ui::Canvas>()->referenceResolution = {kWidth, kHeight};
    ui::Canvas::ForceUpdateCanvases();
    GameObject* imageObject = GameObject::Create("PreviewImage", &canvasObject->transform());
    imageObject->AddComponent<ui::RectTransform>()->SetSizeDelta({160, 160});
    auto* image = imageObject->AddComponent<ui::RawImage>();
    image->SetEnabled(false);
    auto* preview = GameObject::Create("Preview")->AddComponent<game::RenderToTextureScript>();
    preview->previewCamera = &previewCamera;
    preview->previewTexture.emplace_back(image);
    RunFrames(1);

    // Inside the image: how much of it differs from the preview's background.
    auto carShare = [](const render::Bitmap& frame) {
        int car = 0;
        int all = 0;
        // The box is 140 pixels square around the centre, 10 inside each edge of the 160 pixel
        // image, so softened borders are not counted.
        for (int y = kHeight / 2 - 70; y < kHeight / 2 + 70; ++y) {
            for (int x = kWidth / 2 - 70; x < kWidth / 2 + 70; ++x) {
                const Color c = frame.At(x, y);
                // A pixel counts as car once it leaves the near-pure green that previewCamera
                // clears to. The margins of 0.1 absorb small rounding.
                car += (c.r > 0.1f || c.g < 0.9f || c.b > 0.1f) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(car) / all;
    };
    preview->StartRender(256, 256);
    render::Bitmap frame = Frame();
    EXPECT_GT(carShare(frame), 0.1) << "the car fills part of the preview";
    EXPECT_LT(carShare(frame), 0.9) << "on the preview's own background";
    EXPECT_LT(frame.At(5, 5).g, 0.1f) << "outside the image, the screen camera's black";

    // Stopped, the image keeps its last picture; started again it shows what is there now.
    preview->StopRender();
    // Moved far out of the preview camera's view, the car can still show in the next frame only if
    // the image kept its old picture.
    model->transform().SetPosition({0, 100, 0});
    frame = Frame();
    EXPECT_GT(carShare(frame), 0.1);
    // The size is the same as before, so the empty result must come from drawing again and not
    // from a change of size.
    preview->StartRender(256, 256);
    frame = Frame();
    EXPECT_LT(carShare(frame), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Targets, RenderingOnGlTest,
                         ::testing::Values(Target::Offscreen, Target::Window),
                         [](const auto& info) {
                             return info.param == Target::Offscreen ? "Offscreen" : "Window";
                         });

}  // namespace
