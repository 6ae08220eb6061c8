#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "gameplay/levels/SceneLoader.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "progression/boards/BoardManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

using engine::Vector3;

// Ways a car leaves the track, each as where the car is and how it moves at that moment;
// positions along z are relative to the lip.
struct Escape {
    const char* name;
    Vector3 position;
    float pitch;  // degrees, positive noses down
    Vector3 velocity;
    bool afterLanding;  // every rotation and position free, as after a landing
};
constexpr Escape kEscapes[] = {
    // Flipped onto its back on the ramp, where its own downforce holds it up: thrown back up
    // the ramp it flies off over the start; slower, it comes back down and over the lip.
    {"FlippedAndThrownBackOverTheStart", {0, 2, -20}, -160, {0, 8, -40}, false},
    {"FlippedAndComingBackOverTheLip", {0, 2, -20}, -160, {0, 8, -20}, false},
    // Thrown back off the start platform.
    {"ThrownBackOverTheStart", {0, 3, -180}, 0, {0, 10, -30}, false},
    // Slid off the side of the landing field.
    {"SlidOffTheSideOfTheField", {75, 1, 150}, 0, {25, 0, 5}, true},
};

class OffTrackTest : public run_test::RunFixture,
                     public testing::WithParamInterface<std::tuple<int, Escape>> {};

// The attempt ends, with a reload (a reset zone) or with the result board (the car came down
// where the run can end), and never hangs.
TEST_P(OffTrackTest, EndsTheAttempt) {
    const auto& [prefsID, escape] = GetParam();
    engine::Settings().SetInt("currentSelectedLevelPrefsID", prefsID);
    OpenMain();
    const float lip = engine::FindFirstObject<game::JumpTrigger>()->transform().position().z;
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    RunFrames(2);
    engine::Handle<game::GameManager> scene = game::GameManager::Instance();
    physics::Rigidbody* body = Car()->rigid();
    if (escape.afterLanding) {
        body->SetConstraints(0);
    }
    const float z = lip + escape.position.z;
    physics::RaycastHit ground;
    ASSERT_TRUE(physics::Physics::Raycast({escape.position.x, 300, z}, {0, -1, 0}, ground, 1000,
                                          ~engine::LayerMask::GetMask({"Car"})));
    Car()->transform().SetPosition({escape.position.x, ground.point.y + escape.position.y, z});
    Car()->transform().SetRotation(engine::Quaternion::Euler(escape.pitch, 0, 0));
    body->SetVelocity(escape.velocity);
    auto* boards = game::BoardManager::Instance();
    ASSERT_TRUE(RunUntilGame(
        [&] { return !scene || boards->CurrentBoardIs(game::Board::resultPage); }, 120))
        << "still running; car at " << Car()->transform().position().y << ", "
        << Car()->transform().position().z << " jumped " << Car()->afterJump << " landing "
        << Car()->landing << " braking " << Car()->braking << " speed "
        << Car()->rigid()->velocity().magnitude();
    if (!scene) {
        RunFor(3);
        EXPECT_TRUE(game::BoardManager::Instance()->CurrentBoardIs(game::Board::playMenu));
    }
}

INSTANTIATE_TEST_SUITE_P(OrdinaryLevels, OffTrackTest,
                         testing::Combine(testing::Values(11, 12, 13),
                                          testing::ValuesIn(kEscapes)),
                         [](const testing::TestParamInfo<std::tuple<int, Escape>>& info) {
                             return std::string(std::get<1>(info.param).name) + "_Level" +
                                    std::to_string(std::get<0>(info.param));
                         });

}  // namespace
