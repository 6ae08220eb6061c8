/*
 * Checks a camera blur both as a state machine of four statuses with end events and as the list of
 * image copies it makes for a frame. MakeEffect puts camera and effect on one object and logs the
 * events; the null renderer records targets and blits, which the tests read after running a frame.
 * The call cases look at the status straight after a call, before time passes, while the draw
 * cases bring the effect into a status, draw one frame and compare the blits in a short notation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/TypeRegistration.h"
#include "gameplay/rendering/BlurEffect.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Shader.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::BlurEffect;
using Status = BlurEffect::TransitionStatus;

// A camera with the blur on the null renderer, which keeps each frame's blits.
class BlurEffectTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    BlurEffect& MakeEffect() {
        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        // The camera goes on first because the effect looks for one as soon as it is added; the
        // stray effect in the last test is reported right away.
        camera_ = object->AddComponent<render::Camera>();
        BlurEffect* effect = object->AddComponent<BlurEffect>();
        effect->OnBlurEnd.Subscribe([this] { events_.push_back("blur end"); });
        effect->OnSharpEnd.Subscribe([this] { events_.push_back("sharp end"); });
        return *effect;
    }

    static const std::vector<render::BlitRecord>& Blits() {
        return render::RenderWorld::Current().nullBackEnd()->lastBlits();
    }

    render::Camera* camera_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(BlurEffectTest, TransitionsRunOnRealTimeAndEndWithTheirEvents) {
    BlurEffect& effect = MakeEffect();
    // A paused game (a video is showing) still fades.
    engine::Time::SetTimeScale(0);
    // Half a second of fading, so 0.25 s of real time gives a progress of 0.5 although the time
    // scale is 0. The end event must wait for the second quarter.
    effect.Blur(0.5f);
    EXPECT_EQ(effect.CurrentStatus(), Status::Blurring);
    RunFor(0.25);
    EXPECT_NEAR(effect.TransitionProgress(), 0.5f, 0.01f);
    EXPECT_TRUE(events_.empty());
    RunFor(0.25);
    EXPECT_EQ(effect.CurrentStatus(), Status::Blurred);
    EXPECT_EQ(events_, (std::vector<std::string>{"blur end"}));

    // Turned back halfway, the other way starts from its own beginning.
    effect.Sharpen(0.3f);
    EXPECT_EQ(effect.CurrentStatus(), Status::Sharpening);
    RunFor(0.15);
    // The sharpening is at 0.15 of 0.3 s, so halfway. The new blur does not carry that over: its
    // progress starts at 0 and it takes its full 0.2 s.
    effect.Blur(0.2f);
    EXPECT_EQ(effect.CurrentStatus(), Status::Blurring);
    EXPECT_EQ(effect.TransitionProgress(), 0);
    RunFor(0.2);
    EXPECT_EQ(effect.CurrentStatus(), Status::Blurred);
    EXPECT_EQ(events_, (std::vector<std::string>{"blur end", "blur end"}))
        << "the stopped sharpening never ends";
}

// One call made from a given status, with the status and the events expected before a frame runs.
// The seconds may be zero or negative, which both mean at once.
struct CallCase {
    const char* name;
    Status from;
    bool blur;
    float seconds;
    Status to;
    std::vector<std::string> events;
};

// GoogleTest finds this overload by its name and parameter type and uses it to print the parameter
// in place of its raw bytes.
void PrintTo(const CallCase& c, std::ostream* out) {
    *out << c.name;
}

class BlurCallTest : public BlurEffectTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(BlurCallTest, EachCallFromEachStatus) {
    const CallCase& c = GetParam();
    BlurEffect& effect = MakeEffect();
    switch (c.from) {
        case Status::Sharp:
            break;
        case Status::Blurred:
            // A length of 0 completes inside the call, whereas the length of 1 below stays in its
            // transition because no frame runs here.
            effect.Blur(0);
            break;
        case Status::Blurring:
            effect.Blur(1);
            break;
        case Status::Sharpening:
            // Sharpening has to start from a blurred view; asked for while sharp, it would stay
            // Sharp, as one of the cases shows.
            effect.Blur(0);
            effect.Sharpen(1);
            break;
    }
    // Reaching the starting status may already have logged "blur end", which is not part of the
    // call under test.
    events_.clear();
    if (c.blur) {
        effect.Blur(c.seconds);
    } else {
        effect.Sharpen(c.seconds);
    }
    EXPECT_EQ(effect.CurrentStatus(), c.to);
    EXPECT_EQ(events_, c.events);
}

// A call for the status already reached still raises its end event at once, even with a length of
// 0.5, so a caller waiting for the end is not left waiting. A call that starts a fade raises
// nothing yet.
INSTANTIATE_TEST_SUITE_P(
    Calls, BlurCallTest,
    ::testing::Values(
        CallCase{"blur_now_from_sharp", Status::Sharp, true, 0, Status::Blurred, {"blur end"}},
        CallCase{
            "blur_again_when_blurred", Status::Blurred, true, 0.5f, Status::Blurred, {"blur end"}},
        CallCase{"blur_now_while_sharpening",
                 Status::Sharpening,
                 true,
                 -1,
                 Status::Blurred,
                 {"blur end"}},
        CallCase{"blur_fades_from_sharp", Status::Sharp, true, 0.5f, Status::Blurring, {}},
        CallCase{"sharpen_when_sharp", Status::Sharp, false, 0.5f, Status::Sharp, {"sharp end"}},
        CallCase{
            "sharpen_now_while_blurring", Status::Blurring, false, 0, Status::Sharp, {"sharp end"}},
        CallCase{
            "sharpen_fades_from_blurred", Status::Blurred, false, 0.3f, Status::Sharpening, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlurEffectTest, PassesAndScaleStayInTheirRanges) {
    BlurEffect& effect = MakeEffect();
    // Pairs of the value asked for and the value kept: below 1 the passes are raised to 1, and 5
    // is kept as it is.
    const std::pair<int, int> passes[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {5, 5}};
    for (const auto& [asked, kept] : passes) {
        effect.SetPasses(asked);
        EXPECT_EQ(effect.Passes(), kept) << asked;
    }
    // The scale is held between 0.05 and 1, so 2 becomes 1, and both 0.01 and -1 become 0.05.
    const std::pair<float, float> scales[] = {{2, 1}, {0.01f, 0.05f}, {0.3f, 0.3f}, {-1, 0.05f}};
    for (const auto& [asked, kept] : scales) {
        effect.SetScale(asked);
        EXPECT_FLOAT_EQ(effect.Scale(), kept) << asked;
    }
}

// One status and pass count with the blits expected of a frame. In the notation "a>b*" is a blur
// pass from a to b, and a tilde, as in "b>s~", marks the last blit when it mixes the sharp picture
// with the blurred one.
struct DrawCase {
    const char* name;
    Status status;
    int passes;
    // The images each blit goes from and to: o the camera's picture, a and b the small
    // pair, s the screen; a star marks a blit through the blur's pass 0.
    std::vector<std::string> blits;
    float mix;  // the transition's mix, -1 for none
};

void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class BlurDrawTest : public BlurEffectTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(BlurDrawTest, TheCameraDrawsIntoABorrowedPictureThatIsBlurredSmallAndDrawnToTheScreen) {
    const DrawCase& c = GetParam();
    BlurEffect& effect = MakeEffect();
    effect.SetScale(0.25f);
    effect.SetPasses(c.passes);
    switch (c.status) {
        case Status::Blurred:
            effect.Blur(0);
            break;
        case Status::Blurring:
            effect.Blur(1);
            // A quarter of a one second transition, for a progress of about 0.25 in both
            // directions.
            RunFor(0.25);
            break;
        case Status::Sharpening:
            effect.Blur(0);
            effect.Sharpen(1);
            RunFor(0.25);
            break;
        case Status::Sharp:
            break;
    }
    // This frame does the drawing that is read back below. It also moves a running transition on a
    // little, which the tolerance of 0.03 on the mix allows for.
    RunFrames(1);
    ASSERT_EQ(effect.CurrentStatus(), c.status);
    const auto& frames = render::RenderWorld::Current().nullBackEnd()->lastFrame();
    ASSERT_EQ(frames.size(), 1u);
    // The image the camera drew into is taken from the frame's record, because the camera's own
    // target is already reset when the frame is over.
    const auto original = frames[0].target;
    EXPECT_EQ(camera_->targetTexture, nullptr) << "the camera is given back its screen";
    EXPECT_EQ(render::RenderWorld::Current().temporaryInUse, 0) << "every image is given back";
    // Without a borrowed picture there are no images to name, so the sharp case ends here.
    if (c.status == Status::Sharp) {
        EXPECT_EQ(original, nullptr) << "sharp, the camera draws straight to the screen";
        EXPECT_TRUE(Blits().empty());
        return;
    }
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->width(), device::Screen::width());
    EXPECT_EQ(original->height(), device::Screen::height());
    EXPECT_EQ(original->depth(), 8);

    // Small images in the order of their first use: the first is called a, the second b. A third
    // would be called c and fail the comparison with the expected blits.
    std::vector<std::shared_ptr<render::RenderTexture>> small;
    std::vector<std::string> seen;
    for (const render::BlitRecord& blit : Blits()) {
        // Turns an image into its letter, and checks the size of a small image when it is first
        // met.
        auto name = [&](const std::shared_ptr<render::RenderTexture>& image) -> std::string {
            if (image == nullptr) {
                return "s";
            }
            if (image == original) {
                return "o";
            }
            auto at = std::find(small.begin(), small.end(), image);
            if (at == small.end()) {
                // The quarter size is cut down to whole pixels: a side of 1080 gives 270, one of
                // 1366 gives 341.
                EXPECT_EQ(image->width(), static_cast<int>(0.25f * device::Screen::width()));
                EXPECT_EQ(image->height(), static_cast<int>(0.25f * device::Screen::height()));
                small.push_back(image);
                at = small.end() - 1;
            }
            return std::string(1, static_cast<char>('a' + (at - small.begin())));
        };
        std::string step = name(blit.source) + ">" + name(blit.target);
        if (blit.material != nullptr) {
            EXPECT_EQ(blit.material->shader->name(), BlurEffect::ShaderPath);
            const bool transition = blit.material->IsKeywordEnabled("TRANSITION");
            // The mixing is done in the blit to the screen and nowhere else; the passes between
            // the small images use the same shader without the keyword.
            EXPECT_EQ(transition, blit.target == nullptr);
            if (transition) {
                EXPECT_EQ(blit.material->GetTexture("_SharpTex"), original);
                const float progress = effect.TransitionProgress();
                // The value is the share of the blurred picture, so it rises while blurring and
                // falls while sharpening: a progress of 0.25 gives 0.25 in the first case and 0.75
                // in the second.
                EXPECT_FLOAT_EQ(blit.material->GetFloat("_LerpVal"),
                                c.status == Status::Blurring ? progress : 1 - progress);
                EXPECT_NEAR(blit.material->GetFloat("_LerpVal"), c.mix, 0.03f);
                step += "~";
            } else {
                EXPECT_EQ(blit.pass, 0);
                step += "*";
            }
        }
        seen.push_back(step);
    }
    EXPECT_EQ(seen, c.blits);
}

// A blurred frame takes one plain copy down to a, one starred blit per pass and one blit to the
// screen, so three passes make five blits. The passes swap a and b, hence an odd count ends in b
// and an even one in a.
INSTANTIATE_TEST_SUITE_P(
    Draws, BlurDrawTest,
    ::testing::Values(
        DrawCase{"sharp", Status::Sharp, 2, {}, -1},
        DrawCase{"blurred_one_pass", Status::Blurred, 1, {"o>a", "a>b*", "b>s"}, -1},
        DrawCase{"blurred_two_passes", Status::Blurred, 2, {"o>a", "a>b*", "b>a*", "a>s"}, -1},
        DrawCase{
            "blurred_three_passes", Status::Blurred, 3, {"o>a", "a>b*", "b>a*", "a>b*", "b>s"}, -1},
        DrawCase{"blurring_mixes_in", Status::Blurring, 1, {"o>a", "a>b*", "b>s~"}, 0.25f},
        DrawCase{
            "sharpening_mixes_out", Status::Sharpening, 2, {"o>a", "a>b*", "b>a*", "a>s~"}, 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlurEffectTest, WithoutItsShaderOrCameraTheEffectNeverDraws) {
    auto& shaders = render::RenderWorld::Current().shaders;
    // Removed before the effect is made, since the effect looks for its shader on being added and
    // reports a missing one then.
    std::erase_if(shaders,
                  [](const auto& shader) { return shader->name() == BlurEffect::ShaderPath; });
    support::ConsoleCapture console;
    BlurEffect& effect = MakeEffect();
    EXPECT_TRUE(effect.UnableToRender());
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"Shader 'Custom/Postprocessing/Gauss 5x5 Optimized' not "
                                        "found! Make sure it is included in your build!"}));
    // The request to blur is still made, to show that the camera goes on drawing straight to the
    // screen and that no blits follow.
    effect.Blur(0);
    RunFrames(1);
    EXPECT_EQ(render::RenderWorld::Current().nullBackEnd()->lastFrame().at(0).target, nullptr);
    EXPECT_TRUE(Blits().empty());

    console.clear();
    // The shader is still missing here as well, yet the one message reported is about the camera.
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<BlurEffect>();
    EXPECT_TRUE(stray->UnableToRender());
    ASSERT_EQ(console.texts().size(), 1u);
    EXPECT_NE(console.texts()[0].find("'Stray' is not on a camera"), std::string::npos);
}

}  // namespace
