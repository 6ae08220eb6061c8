/*
 * Checks that the simulation is repeatable: a scene built again in the same order must end in the
 * same place, whatever the world held before. Drive builds the scene, runs it, writes the final
 * positions as text and clears everything away, so two runs can be compared as strings. The test
 * takes one run as reference, then disturbs the world in several ways and drives again after each.
 * State left behind by earlier bodies would show up as a differing line.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class SceneRebuildTest : public PhysicsFixture {
protected:
    // A car driving down a bumpy mesh into a pile of loose boxes: contacts between many bodies
    // make the outcome depend on the order the solver meets them in.
    std::vector<GameObject*> Build() {
        std::vector<GameObject*> roots;
        GameObject* ramp = GameObject::Create("Ramp");
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        // 41 rows of 7 vertices, 2 m apart, cover x from -6 to 6 and z from -10 to 70. The surface
        // drops 1 m for every 4 m of z, with waves of up to 5 cm on top.
        for (int row = 0; row <= 40; ++row) {
            for (int column = 0; column <= 6; ++column) {
                const float x = -6.0f + 2.0f * static_cast<float>(column);
                const float z = -10.0f + 2.0f * static_cast<float>(row);
                vertices.push_back({x, -0.25f * z + 0.05f * std::sin(x * 0.7f + z * 0.3f), z});
            }
        }
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 6; ++column) {
                // Seven vertices make a row, so a + 7 is the same column one row further on. The
                // index order turns both triangles of the cell upwards.
                const int a = row * 7 + column;
                triangles.insert(triangles.end(), {a, a + 7, a + 1, a + 1, a + 7, a + 8});
            }
        }
        ramp->AddComponent<physics::MeshCollider>()->SetMesh(vertices, triangles);
        roots.push_back(ramp);
        // Four boxes across and three deep, 1 m apart and 0.6 m wide. They start clear of each
        // other and of the ramp, then drop and settle.
        for (int i = 0; i < 12; ++i) {
            const float x = -2.0f + static_cast<float>(i % 4);
            const float z = 20.0f + 1.0f * static_cast<float>(i / 4);
            roots.push_back(Box("Debris", {x, -0.25f * z + 0.5f, z}, {0.6f, 0.6f, 0.6f}, 20));
        }
        Car car = MakeCar({0, 0.9f, 0});
        // The slope of 0.25 is about 14 degrees, so this pitch lays the car parallel to the ramp
        // with its nose downhill.
        car.root->transform().SetRotation(engine::Quaternion::Euler(14.0f, 0, 0));
        // Indices 2 and 3 are the rear wheels in MakeCar's order, so the car is driven from
        // behind.
        for (int i = 2; i < 4; ++i) {
            car.wheels[i]->motorTorque = 400;
        }
        roots.push_back(car.root);
        return roots;
    }

    std::string Drive() {
        std::vector<GameObject*> roots = Build();
        Steps(300);
        std::string lines;
        for (GameObject* root : roots) {
            const Vector3 p = root->transform().position();
            char line[128];
            // Six decimals make the string comparison strict: a drift of a few micrometres in any
            // root object is enough to fail.
            std::snprintf(line, sizeof line, "%s %.6f %.6f %.6f\n", root->name().c_str(), p.x, p.y,
                          p.z);
            lines += line;
        }
        for (GameObject* root : roots) {
            engine::Destroy(root);
        }
        // Positions are already in the text by now. The frame completes the removal, so the next
        // build does not collide with this one.
        RunFrames(1);
        return lines;
    }

    // Bodies that come and go over a few steps between two drives.
    void Others(int steps) {
        std::vector<GameObject*> others;
        // The boxes are 1 m wide and 1 m apart, so neighbours touch face to face and the world has
        // contacts to track, not just bodies.
        for (int i = 0; i < 30; ++i) {
            others.push_back(Box("Other", {static_cast<float>(i), 5, 0}, {1, 1, 1}, 1));
        }
        Steps(steps);
        for (GameObject* other : others) {
            engine::Destroy(other);
        }
        RunFrames(1);
    }
};

TEST_F(SceneRebuildTest, TheSameSceneBuiltAgainRunsAsTheFirstTime) {
    struct Case {
        const char* name;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"straight after", [] {}},
        {"after other bodies", [this] { Others(20); }},
        {"after other bodies for two steps", [this] { Others(2); }},
        {"after a step of the empty world", [this] { Steps(1); }},
        {"in a fresh engine", [this] { Restart(); }},
    };
    // The reference has to be taken before any of the disturbances below.
    const std::string first = Drive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.between();
        EXPECT_EQ(Drive(), first);
        // And once more, after a drive of its own.
        EXPECT_EQ(Drive(), first);
    }
}

}  // namespace
}  // namespace physics_test
