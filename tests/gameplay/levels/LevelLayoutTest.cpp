/*
 * Opens each ordinary level and probes its colliders with downward rays, without starting a run.
 * The jump trigger marks the lip, and distances are measured from there. One test walks along the
 * ramp to show that it is a single collider; the other compares the finish zone with the length
 * the level selection reports and with the field below it.
 */
#include <string>

#include <gtest/gtest.h>

#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/levels/SceneLoader.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using engine::Vector3;

// What every ordinary level must give the run, read off the loaded level's colliders.
class LevelLayoutTest : public run_test::RunFixture, public testing::WithParamInterface<int> {
protected:
    void OpenLevel() {
        // Must be stored before OpenMain, which loads the level chosen by this setting.
        engine::Settings().SetInt("currentSelectedLevelPrefsID", GetParam());
        OpenMain();
        ASSERT_EQ(game::SceneLoader::Instance().LoadedScene(),
                  "Level" + std::to_string(GetParam()));
        jump_ = engine::FindFirstObject<game::JumpTrigger>();
        finish_ = engine::FindFirstObject<game::FinishTrigger>();
        ASSERT_NE(jump_, nullptr);
        ASSERT_NE(finish_, nullptr);
    }

    // Casts straight down the centre line, x = 0, from a height of 200. Returns null when nothing
    // is hit, so callers must check before using the result.
    static const physics::Collider* GroundUnder(float z) {
        physics::RaycastHit hit;
        // The inverted mask leaves out the car, which would otherwise be hit where it stands on
        // the ramp.
        const int notTheCar = ~engine::LayerMask::GetMask({"Car"});
        return physics::Physics::Raycast({0, 200, z}, {0, -1, 0}, hit, 1000, notTheCar)
                   ? hit.collider
                   : nullptr;
    }

    game::JumpTrigger* jump_ = nullptr;
    game::FinishTrigger* finish_ = nullptr;
};

TEST_P(LevelLayoutTest, TheRampFromTheStartToTheLipIsOneSurface) {
    OpenLevel();
    // Separate boxes would meet at inner end faces that catch a car scraping over a joint.
    const physics::Collider* start = GroundUnder(-10);
    ASSERT_NE(start, nullptr);
    EXPECT_NE(dynamic_cast<const physics::MeshCollider*>(start), nullptr);
    const float lip = jump_->transform().position().z;
    // Samples every half unit and compares collider addresses, so a second collider on top fails
    // even if its surface is flush. A gap fails too, since null differs from start.
    for (float z = -10; z < lip; z += 0.5f) {
        ASSERT_EQ(GroundUnder(z), start) << "another collider under the ramp at z " << z;
    }
}

TEST_P(LevelLayoutTest, TheFinishBeginsAtTheLevelsLengthFromTheTakeOffAndRunsToTheFieldsEnd) {
    OpenLevel();
    const float lip = jump_->transform().position().z;
    // The result bar scale is a fraction of 500 units; a scale of 0.4 would put the finish 200
    // units beyond the lip.
    const float length =
        game::LevelSelectController::Instance()->GetResultBarScaleForCurrentLevel() * 500;
    const auto* zone = finish_->gameObject().GetComponent<physics::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    // Half the box size either side of the object's position gives the zone's ends, which holds as
    // long as the box is centred on its object and unscaled.
    const float begin = finish_->transform().position().z - zone->size().z / 2;
    const float end = finish_->transform().position().z + zone->size().z / 2;
    EXPECT_NEAR(begin - lip, length, 1.0f);
    // The landing field lies under the whole zone, so a long flight still comes to rest in it.
    const physics::Collider* field = GroundUnder(begin + 1);
    ASSERT_NE(field, nullptr);
    // Both probes lie one unit inside the zone, so a tiny mismatch at its edges does not matter.
    EXPECT_EQ(GroundUnder(end - 1), field);
}

INSTANTIATE_TEST_SUITE_P(OrdinaryLevels, LevelLayoutTest, testing::Values(11, 12, 13),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
