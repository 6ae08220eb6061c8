/*
 * Starts a run on the main scene, holds the pointer until the car is in the air and compares the
 * boost bar's fill with the car's own boost times.
 */
#include <gtest/gtest.h>

#include "gameplay/car/RearWheelDrive.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

// The run screen's boost bar on the real main scene.
class BoostBarTest : public run_test::RunFixture {
protected:
    static float Fill() {
        return support::UiHarness::Find("Canvas/gamePlay/Body/BoostBar/Fill")
            ->GetComponent<ui::Image>()
            ->fillAmount();
    }
};

TEST_F(BoostBarTest, IsFullAtTheStartAndShowsTheBoostLeftWhileThePlayerBoostsInTheAir) {
    OpenMain();
    EXPECT_FLOAT_EQ(Fill(), 1);
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ui.HoldPointer(true);
    // The pointer stays down through the jump, so the boost begins in the air without another
    // press.
    ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, 60));
    RunFor(0.3);
    game::RearWheelDrive* car = Car();
    ASSERT_TRUE(car->addFlyingBoost) << "holding in the air boosts";
    EXPECT_LT(Fill(), 1);
    // The fill is the remaining time divided by the full time, so it falls from 1 towards 0.
    EXPECT_NEAR(Fill(), car->currentFlyingBoostTime / car->targetFlyingBoostTime, 1e-4);
}

}  // namespace
