/*
 * Tests the swinging needle that picks the result page's reward multiplier, first its lit bar
 * alone, then a needle built in code, then the needle inside the real result page. A position from
 * 0 to 1 drives everything: one curve turns it into the pointer's angle, another into an index on
 * the scale of multipliers. StartCounter sets it swinging, and StopCounter takes the value, plays
 * it and blocks input and the back key until released. That block is partly a static,
 * BackButtonHandler::IsWaitingScreen, so it must be cleared even when the page goes away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/result/MultiplierIndicator.h"
#include "progression/result/NeedleLitBar.h"
#include "progression/widgets/AnimatedObject.h"
#include "tests/monetization/MonetizationProcess.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

using game::MultiplierIndicator;

// The level times the number of images gives the lit image and the fade of the next. Level 0.55 of
// ten images is 5.5: image 5 gets 1 and image 6 gets 0.5. The three images below rise from 0.35 to
// 1 in steps of 0.65 / 3, hence 0.35, 0.5667 and 0.7833. Images under the trail keep their alpha,
// and those above the fading one go to 0. Level 1 would reach image 10 and is held to image 9,
// while a negative level darkens the whole bar.
TEST(NeedleLitBarTest, LightsTheImageAtTheLevelFadesTheNextInAndTrailsBelow) {
    struct Case {
        const char* name;
        float level;
        std::vector<float> alphas;
    };
    const float kept = 0.5f;  // every image's alpha before the step
    const Case cases[] = {
        {"top", 1.0f, {kept, kept, kept, kept, kept, kept, 0.35f, 0.5667f, 0.7833f, 1}},
        {"between two images", 0.55f, {kept, kept, 0.35f, 0.5667f, 0.7833f, 1, 0.5f, 0, 0, 0}},
        {"bottom", 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"below the bar", -0.1f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<float> alphas(10, kept);
        game::NeedleLitBar::Apply(alphas, c.level, 0.35f, 1, 3);
        ASSERT_EQ(alphas.size(), c.alphas.size());
        for (std::size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_NEAR(alphas[i], c.alphas[i], 1e-3) << c.name << ", image " << i;
        }
    }
    // A bar without images must be left alone, with nothing indexed or added.
    std::vector<float> none;
    game::NeedleLitBar::Apply(none, 0.5f, 0.35f, 1, 3);
    EXPECT_TRUE(none.empty());
}

// A needle built in code with its default curves and scale, five labels, a pointer, a bar of
// ten images, one blocker and the two displays.
class MultiplierIndicatorTest : public progression_test::ProgressionFixture {
protected:
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        ProgressionFixture::SetUp();
    }
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        ProgressionFixture::TearDown();
    }

    // `mode`: the remote mode, read at start by a ready binding; none: the binding is not ready.
    MultiplierIndicator& MakeNeedle(std::optional<std::string> mode, int labels = 5) {
        // Done before the page is activated, since the needle reads the remote mode when it
        // starts. Without a mode, neither readiness nor values are set.
        if (mode) {
            game::LVPluginsBinding::IsReady = true;
            monetization_test::SetRemoteValues({{"_GAME_END_MULTIPLIER_TYPE", *mode}});
        }
        engine::GameObject& page = MakeStretched(MakeCanvas().gameObject(), "Page").gameObject();
        // The page stays inactive while the needle's fields are filled, so that its start finds
        // the labels, displays and blockers in place.
        page.SetActive(false);
        auto* needle = page.AddComponent<MultiplierIndicator>();
        for (int i = 0; i < labels; ++i) {
            engine::GameObject& label =
                MakeRect(page, "X" + std::to_string(i), {60, 40}).gameObject();
            needle->multiplierTexts.emplace_back(label.AddComponent<ui::Text>());
            needle->multiplierAnims.emplace_back(label.AddComponent<game::AnimatedObject>());
        }
        needle->collectAnims.emplace_back(
            MakeRect(page, "Reward", {200, 60}).gameObject().AddComponent<game::AnimatedObject>());
        needle->indicatorRotateTrans = &MakeRect(page, "Pointer", {8, 80}).transform();
        engine::GameObject& bar = MakeRect(page, "Bar", {200, 10}).gameObject();
        for (int i = 0; i < 10; ++i) {
            images.push_back(
                MakeRect(bar, "Segment", {10, 10}).gameObject().AddComponent<ui::Image>());
        }
        needle->indicatorImagesParent = &bar;
        blocker = &MakeStretched(page, "Blocker").gameObject();
        needle->inputBlockers.emplace_back(blocker);
        plain = &MakeRect(page, "Plain", {100, 100}).gameObject();
        dial = &MakeRect(page, "Dial", {100, 100}).gameObject();
        needle->defaultObjects.emplace_back(plain);
        needle->indicatorObjects.emplace_back(dial);
        // Connected before activation, or the mode announced at start would be missed.
        modes = MultiplierIndicator::MultiplierTypeChangedEvent.Connect(
            [this](int mode) { announced.push_back(mode); });
        page.SetActive(true);
        RunFrames(1);
        return *needle;
    }

    // The multiplier and angle at a position, as the frame after it shows them.
    static int MultiplierAt(MultiplierIndicator& needle, float position) {
        // A step of zero time recomputes the index, angle and bar for the position without moving
        // it on.
        needle.positionFactor = position;
        needle.Step(0);
        return needle.GetCurrentMultiplier();
    }
    static float Angle(const MultiplierIndicator& needle) {
        // The engine may give the angle as 0 to 360, so 270 is turned into -90 to match the signed
        // values in the tables.
        float z = needle.indicatorRotateTrans->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    // This list and the announced modes survive a Restart, so a test that builds a second needle
    // clears what it will use again.
    std::vector<ui::Image*> images;
    engine::GameObject* blocker = nullptr;
    engine::GameObject* plain = nullptr;
    engine::GameObject* dial = nullptr;
    std::vector<int> announced;
    engine::Event<int>::Connection modes;
};

TEST_F(MultiplierIndicatorTest, TheDefaultCurvesSweepTheScaleOutAndBack) {
    MultiplierIndicator& needle = MakeNeedle("2");
    struct Case {
        float position;
        int multiplier;
        float angle;
    };
    // The pointer eases from 90 to -90 over the first half of the cycle and back over the second.
    // Position 0.125 is a quarter of the way out; the ease gives 3 * 0.25² - 2 * 0.25³ = 0.15625,
    // and 90 - 180 * 0.15625 = 61.875. The multiplier follows its own curve and is not symmetric:
    // at -61.875 degrees it is 5 on the way out and 4 on the way back.
    const Case cases[] = {
        {0, 2, 90},     {0.125f, 3, 61.875f},  {0.25f, 4, 0}, {0.375f, 5, -61.875f},
        {0.5f, 6, -90}, {0.625f, 4, -61.875f}, {0.75f, 3, 0}, {0.9375f, 2, 82.2656f}};
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplierAt(needle, c.position), c.multiplier) << "at " << c.position;
        EXPECT_NEAR(Angle(needle), c.angle, 0.01f) << "at " << c.position;
    }
    // The middle of the 6x plateau's flat-tangent ease from 4 to 3 is the tie 3.5, which rounds
    // to the even index 4, the scale's 6.
    EXPECT_FLOAT_EQ(needle.powerMultiplierIndexCurve.Evaluate(0.5f), 3.5f);
    // Called for its effect: it puts the needle back at the top, as the loop ended at 0.9375.
    MultiplierAt(needle, 0.5f);
    EXPECT_EQ(needle.powerMultiplierIndex, 4);
    EXPECT_NEAR(images.back()->color.a, 1, 1e-4) << "the bar is full at the top value";
}

TEST_F(MultiplierIndicatorTest, AnIndexCurveBeyondTheScaleIsHeldToItsEnds) {
    MultiplierIndicator& needle = MakeNeedle("2");
    // The line runs from -3 to 9. Position 0 gives -3, held to index 0, the value 2. Position 0.99
    // gives 8.88, held to index 4, the value 6.
    needle.powerMultiplierIndexCurve = engine::AnimationCurve::Linear(0, -3, 1, 9);
    EXPECT_EQ(MultiplierAt(needle, 0), 2);
    EXPECT_EQ(MultiplierAt(needle, 0.99f), 6);
    needle.multiplierValues.clear();
    EXPECT_EQ(MultiplierAt(needle, 0.5f), 1) << "an empty scale multiplies by 1";
}

TEST_F(MultiplierIndicatorTest, TheSweepSpeedsUpAroundTheTopValueAndWraps) {
    MultiplierIndicator& needle = MakeNeedle("2");
    needle.positionFactor = 0.1f;
    needle.Step(0.01f);
    EXPECT_NEAR(needle.positionFactor, 0.11f, 1e-5) << "one cycle a second at mode 2";
    needle.positionFactor = 0.5f;
    needle.Step(0.01f);
    EXPECT_NEAR(needle.positionFactor, 0.55f, 1e-5) << "five times as fast at the top";
    needle.positionFactor = 0.99f;
    needle.Step(0.02f);
    EXPECT_NEAR(needle.positionFactor, 0.01f, 1e-5);
}

TEST_F(MultiplierIndicatorTest, TheRemoteModeSetsTheSpeedAndTheDisplay) {
    struct Case {
        const char* remote;  // null: absent
        int mode;
        float speed;
        bool dial;
        bool swings;
    };
    // Modes 1 to 3 differ in speed and show the dial. Mode 5 still swings, but with the plain
    // display. Modes 0 and -2 do not swing, and an absent value acts as mode 1.
    const Case cases[] = {
        {"0", 0, 1, false, false},   {"1", 1, 0.5f, true, true}, {"2", 2, 1, true, true},
        {"3", 3, 1.5f, true, true},  {"5", 5, 1, false, true},   {nullptr, 1, 0.5f, true, true},
        {"-2", -2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote != nullptr ? c.remote : "absent");
        Restart();
        announced.clear();
        images.clear();
        MultiplierIndicator& needle = MakeNeedle(c.remote != nullptr ? c.remote : "");
        // MakeNeedle sends a value for the key whenever it gets a mode, so the absent case empties
        // the remote values afterwards and initializes again. The announcement of the first start
        // is dropped, leaving the one under test.
        if (c.remote == nullptr) {
            monetization_test::SetRemoteValues({});
            needle.Initialize();
            announced.erase(announced.begin());
        }
        EXPECT_EQ(needle.MultiplierTypeID(), c.mode);
        EXPECT_EQ(announced, std::vector<int>{c.mode});
        EXPECT_FLOAT_EQ(needle.animSpeed, c.speed);
        EXPECT_EQ(dial->activeSelf(), c.dial);
        EXPECT_EQ(plain->activeSelf(), !c.dial);
        needle.StartCounter();
        RunFrames(3);
        EXPECT_EQ(needle.positionFactor > 0, c.swings);
        needle.StopCounter(true);
        EXPECT_EQ(blocker->activeSelf(), c.swings) << "start and stop do nothing when off";
        EXPECT_EQ(game::BackButtonHandler::IsWaitingScreen, c.swings);
        // Also keeps the static wait flag from carrying over into the next pass.
        needle.DisableInputBlockers();
        EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen);
    }
}

TEST_F(MultiplierIndicatorTest, ABindingNotReadyAtStartLeavesTheConstructorsModeUntilItIs) {
    MultiplierIndicator& needle = MakeNeedle(std::nullopt);
    // The mode is 1 from construction, but no mode has been applied or announced yet, which is why
    // the display is still the plain one and the list below holds just the 3.
    EXPECT_EQ(needle.MultiplierTypeID(), 1);
    EXPECT_TRUE(plain->activeSelf()) << "the needle runs with the plain display meanwhile";
    monetization_test::SetRemoteValues({{"_GAME_END_MULTIPLIER_TYPE", "3"}});
    // The needle listens for this event and reads the remote mode when it is raised.
    game::LVPluginsBinding::InitializationEvent.Raise();
    EXPECT_EQ(needle.MultiplierTypeID(), 3);
    EXPECT_TRUE(dial->activeSelf());
    EXPECT_EQ(announced, std::vector<int>{3});
}

TEST_F(MultiplierIndicatorTest, TheLabelsReadTheScaleOnlyWhenThereIsOnePerValue) {
    MultiplierIndicator& five = MakeNeedle("2");
    std::vector<std::string> shown;
    for (const auto& text : five.multiplierTexts) {
        shown.push_back(text->text());
        EXPECT_TRUE(text->enabled());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X2", "X3", "X4", "X5", "X6"}));
    Restart();
    images.clear();
    // Four labels cannot be matched with five values, so all of them are switched off instead of
    // showing a partial scale.
    MultiplierIndicator& four = MakeNeedle("2", 4);
    for (const auto& text : four.multiplierTexts) {
        EXPECT_FALSE(text->enabled());
    }
}

TEST_F(MultiplierIndicatorTest, StoppingPlaysTheTakenValueAndHoldsTheScreenUntilReleased) {
    MultiplierIndicator& needle = MakeNeedle("2");
    needle.StartCounter();
    RunFrames(20);
    needle.StopCounter(true);
    const float stoppedAt = needle.positionFactor;
    // Saved because the next start goes on swinging, while the checks after it still concern the
    // label that was taken.
    const int index = needle.powerMultiplierIndex;
    RunFrames(5);
    EXPECT_FLOAT_EQ(needle.positionFactor, stoppedAt) << "the swing stops";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(needle.multiplierAnims[static_cast<std::size_t>(i)]->isAnimating(), i == index);
    }
    EXPECT_FLOAT_EQ(needle.multiplierAnims[static_cast<std::size_t>(index)]->speed, 1.5f);
    EXPECT_TRUE(needle.collectAnims[0]->isAnimating());
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(game::BackButtonHandler::IsWaitingScreen);

    // Starting again undoes the stop: the taken label's animation ends, the blocker goes off and
    // the back key is released, yet the position is kept.
    needle.StartCounter();
    RunFrames(1);
    EXPECT_GT(needle.positionFactor, stoppedAt) << "goes on from where it stopped";
    EXPECT_FALSE(needle.multiplierAnims[static_cast<std::size_t>(index)]->isAnimating());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen);

    needle.StopCounter(true);
    // Destroyed while the stop still holds the back key; a frame then runs so that the removal
    // takes effect. The flag is static, so it would stay set for later pages if the needle did not
    // clear it on its way out.
    engine::Destroy(&needle.gameObject());
    RunFrames(1);
    EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen)
        << "a page that ends while the value plays leaves the back key alive";
}

// The result page with its needle on: the press takes the value the needle shows.
class NeedleResultPageTest : public result_test::ResultPageFixture {
protected:
    void SetUp() override {
        ResultPageFixture::SetUp();
        // Set after the base fixture is ready but before a test opens the scene, so the needle
        // starts in mode 2.
        monetization_test::SetRemoteValues({{"_GAME_END_MULTIPLIER_TYPE", "2"}});
    }

    // The count done, the needle held on the top value.
    MultiplierIndicator& HoldOnTheTop() {
        MultiplierIndicator& needle = *MultiplierIndicator::Instance();
        // At speed 0 the needle still counts as swinging but stays at position 0.5, the 6x value,
        // so the frames before the tap cannot change the result.
        needle.animSpeed = 0;
        needle.positionFactor = 0.5f;
        RunFrames(1);
        return needle;
    }
};

TEST_F(NeedleResultPageTest, ThePressStopsTheNeedleAndItsValueMultipliesTheVideo) {
    OpenMain();
    ASSERT_NE(MultiplierIndicator::Instance(), nullptr);
    // Read before the result is shown, so that the final comparison covers all the coins the page
    // pays.
    const std::uint32_t before = Balance();
    ShowResult(result_test::Ending::short_of_finish);
    FinishCountUp();
    MultiplierIndicator& needle = HoldOnTheTop();
    EXPECT_TRUE(needle.swinging());
    EXPECT_TRUE(ui.IsActive("Canvas/resultPage/Videos/MultiplierContent/Needle"));
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/Videos/MultiplierContent/Multiplier"));
    const long long coins = result()->ResultCoins();

    // Queued before the tap, as the tap is what leads to the video.
    game::ScriptedAdKit::Script().plan.shows.push_back(
        {game::ScriptedAdKit::Result::reward, 0.5, 1.0, true});
    ASSERT_TRUE(ui.Tap(result_test::kVideo));
    EXPECT_FALSE(needle.swinging());
    EXPECT_EQ(result()->currentVideoMultiplier, 6);
    EXPECT_EQ(result()->totalVideoReward, 6 * coins);
    EXPECT_EQ(ui.TextAt("Canvas/resultPage/Videos/MultiplierContent/Multiplier"), "x6");
    EXPECT_TRUE(ui.IsActive("Canvas/resultPage/NeedleBlocker"));
    EXPECT_FALSE(support::UiHarness::Tappable(result_test::kGet)) << "covered while it plays";
    EXPECT_TRUE(game::BackButtonHandler::IsWaitingScreen);
    game::LVPluginsBinding* binding = game::LVPluginsBinding::Instance();
    // The tap fixes the multiplier at once, but the video is requested only after the taken value
    // has played. The bonus type shows which side of that wait the page is on.
    EXPECT_EQ(binding->bonusType, game::BonusType::none) << "the video waits for the value";
    RunFor(1.3);
    EXPECT_EQ(binding->bonusType, game::BonusType::result_page_multiplier);

    game::BoardManager* boards = game::BoardManager::Instance();
    // Waits for the board to come back instead of assuming a duration; the limit of 600 frames
    // keeps a page that does not return from hanging the test.
    for (int frame = 0; frame < 600 && !boards->CurrentBoardIs(game::Board::resultPage); ++frame) {
        RunFrames(1);
    }
    RunFor(2.5);
    // The multiplied reward takes the place of the plain one. For 50 coins the balance grows by
    // 300, not by 350.
    EXPECT_EQ(Balance(), before + 6 * coins);
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/NeedleBlocker"));
    EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen);
    EXPECT_TRUE(support::UiHarness::Tappable(result_test::kContinue));
}

TEST_F(NeedleResultPageTest, ACancelledVideoSetsTheNeedleSwingingAgain) {
    OpenMain();
    ShowResult(result_test::Ending::short_of_finish);
    FinishCountUp();
    MultiplierIndicator& needle = *MultiplierIndicator::Instance();
    // The press stopped the needle and blocked the page; without a reward both must be undone, so
    // that the player can try the video again.
    WatchVideo(Outcome::cancelled);
    EXPECT_TRUE(needle.swinging());
    EXPECT_FALSE(ui.IsActive("Canvas/resultPage/NeedleBlocker"));
    EXPECT_EQ(ClosePopup(), "You need to watch whole video");
    EXPECT_TRUE(support::UiHarness::Tappable(result_test::kVideo));
}

TEST_F(NeedleResultPageTest, AFreeRewardPaysTheNeedlesValueAndTheNextSceneKeepsTheBackKey) {
    OpenMain();
    // Outside review, with the counter and the interval both at 1, the press is due a free reward,
    // which is paid without a video.
    game::LVPluginsBinding::isInReview = false;
    game::LVPluginsBinding::rewardVideoCounter = 1;
    game::LVPluginsBinding::Instance()->RV_FREE_REWARD_INTERVAL = 1;
    const std::uint32_t before = Balance();
    ShowResult(result_test::Ending::short_of_finish);
    FinishCountUp();
    HoldOnTheTop();
    const long long coins = result()->ResultCoins();
    // The handle turns false once the object it refers to is destroyed, so it tells when the old
    // scene has been replaced.
    engine::Handle<game::GameManager> scene = game::GameManager::Instance();
    ASSERT_TRUE(ui.Tap(result_test::kVideo));
    RunFor(0.5);
    ASSERT_TRUE(scene) << "the value plays for 0.625 s first";
    // Brings the total to 1.5 s, well past the 0.625 s of the value's animation, so the reload has
    // happened.
    RunFor(1);
    EXPECT_FALSE(scene) << "then the page reloads without a video";
    EXPECT_EQ(Balance(), before + 6 * coins);
    // The reload removes the needle while it still holds the back key, and the new scene must not
    // inherit that hold.
    EXPECT_FALSE(game::BackButtonHandler::IsWaitingScreen);
}

}  // namespace
