#pragma once

#include <string>

#include "gameplay/obstacles/LevelShatterObstacle.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "progression/points/PointsManager.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace obstacle_test {

// A real level with its furniture, and the steps that bring the player's car to it.
class FurnishedLevelFixture : public run_test::RunFixture {
protected:
    void OpenLevel(int prefsID) {
        engine::Settings().SetInt("currentSelectedLevelPrefsID", prefsID);
        OpenMain();
    }

    template <class T>
    static T* Named(const std::string& path) {
        engine::GameObject* object = engine::GameObject::FindAtPath(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    static game::LevelShatterObstacle* Obstacle(const std::string& name) {
        return Named<game::LevelShatterObstacle>(name);
    }

    // The top of whatever lies under (x, z), the car left out.
    static float GroundY(float x, float z) {
        physics::RaycastHit hit;
        const int notTheCar = ~engine::LayerMask::GetMask({"Car"});
        return physics::Physics::Raycast({x, 300, z}, {0, -1, 0}, hit, 1000, notTheCar)
                   ? hit.point.y
                   : -1000.0f;
    }

    // Starts the run and holds until the car has flown off the lip.
    void TakeOff() {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
        ui.HoldPointer(true);
        ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, 60));
        ui.HoldPointer(false);
    }

    // Puts the flying car on the ground `before` metres short of `z`, upright and driving at
    // `speed` toward +z.
    void AimCarAt(float x, float z, float before, float speed) {
        physics::Rigidbody* body = Car()->rigid();
        const float from = z - before;
        body->SetPosition({x, GroundY(x, from) + 0.6f, from});
        body->SetRotation(engine::Quaternion::identity());
        body->SetAngularVelocity(engine::Vector3::zero());
        body->SetVelocity({0, 0, speed});
    }

    static int HitPoints() {
        return game::PointsManager::Instance()
            ->currentPoints[game::PointsManager::Index(game::PointsType::hit)];
    }

    // Runs frames until the obstacle breaks; returns the hit points the breaking frame gave.
    int RunUntilBroken(game::LevelShatterObstacle& obstacle, double limitSeconds = 5) {
        int before = HitPoints();
        const bool broke = RunUntilGame(
            [&] {
                if (obstacle.isTriggered) {
                    return true;
                }
                before = HitPoints();
                return false;
            },
            limitSeconds);
        EXPECT_TRUE(broke) << obstacle.gameObject().name() << " did not break";
        return HitPoints() - before;
    }
};

}  // namespace obstacle_test
