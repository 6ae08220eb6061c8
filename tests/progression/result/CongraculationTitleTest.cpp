/*
 * Covers the extras of the result screen: the title animation that starts when a run ends, the
 * title parts switched on by animation events, and the particles that are toggled by a call. The
 * first and last tests use the objects of the main scene, while the middle one builds its own
 * title and parts so that it can set their state by hand.
 */
#include "progression/result/CongraculationTitle.h"

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/runflow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/widgets/AnimatedObject.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

class ResultExtrasTest : public run_test::RunFixture {};

TEST_F(ResultExtrasTest, TheEndOfARunPlaysTheTitle) {
    OpenMain();
    auto* title = support::UiHarness::Find("Canvas/resultPage/Body/Title")
                      ->GetComponent<game::AnimatedObject>();
    ASSERT_NE(title, nullptr);
    // Disabled at first, so the later check proves that EndGameplay enabled it.
    EXPECT_FALSE(title->enabled());
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    game::GameManager::Instance()->EndGameplay();
    EXPECT_TRUE(title->enabled());
    EXPECT_TRUE(title->isAnimating());
}

TEST_F(ResultExtrasTest, AnimationEventsSwitchEachTitlePartOnAtMostOnce) {
    OpenMain();
    auto* title = engine::GameObject::Create("Title")->AddComponent<game::CongraculationTitle>();
    std::vector<game::AnimatedObject*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(engine::GameObject::Create("Part")->AddComponent<game::AnimatedObject>());
        parts.back()->SetEnabled(false);
        title->anims.emplace_back(parts.back());
    }
    const auto on = [&] {
        std::vector<bool> states;
        for (const auto* part : parts) {
            states.push_back(part->enabled());
        }
        return states;
    };
    // An event switches on the parts up to its index that have not yet been switched on: index 1
    // covers parts 0 and 1.
    title->InvokeAnim(1);
    EXPECT_EQ(on(), (std::vector<bool>{true, true, false, false}));
    // Switching part 0 off by hand shows that a later event does not bring back a part already
    // played.
    parts[0]->SetEnabled(false);
    title->InvokeAnim(2);
    EXPECT_EQ(on(), (std::vector<bool>{false, true, true, false})) << "the first stays off";
    // Index 9 lies past the last part, 3, and just switches on what is left.
    title->InvokeAnim(9);
    EXPECT_EQ(on(), (std::vector<bool>{false, true, true, true}));
}

TEST_F(ResultExtrasTest, TheFinishZoneSwitchesTheCelebrationOnAndOff) {
    OpenMain();
    game::ResultScreenManager* result = game::ResultScreenManager::Instance();
    ASSERT_FALSE(ui.IsActive("ResultPageParticles"));
    result->SetResultPageParticles(true);
    EXPECT_TRUE(ui.IsActive("ResultPageParticles"));
    result->SetResultPageParticles(false);
    EXPECT_FALSE(ui.IsActive("ResultPageParticles"));
}

}  // namespace
