#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class StaticColliderMoveTest : public PhysicsFixture {};

// A ball falls at 10 m/s with its bottom level with where a static slab's top would be under
// it. A step has run with the slab out of the ball's way; one change then brings it there, and
// the very next step must stop the ball. A world that re-reads only the transforms it was told
// of, and missed one way of changing them, lets the ball through.
TEST_F(StaticColliderMoveTest, TheNextStepSeesEveryWayOfMovingAStaticCollider) {
    constexpr int kOffLayer = 8;
    struct Scene {
        GameObject* slab;    // 20 m right of its holder, under nothing
        GameObject* holder;  // under the ball
        GameObject* other;   // 20 m left of the ball
    };
    struct Case {
        const char* label;
        bool seen;
        std::function<void(Scene&)> before;  // before the first step
        std::function<void(Scene&)> move;
    };
    const auto nothing = [](Scene&) {};
    const Case cases[] = {
        {"nothing moved", false, nothing, nothing},
        {"its own position", true, nothing,
         [](Scene& s) {
             s.slab->transform().SetLocalPosition({0, 0, 0});
         }},
        {"its parent's position", true, nothing,
         [](Scene& s) {
             s.holder->transform().Translate({-20, 0, 0});
         }},
        {"a new parent", true, nothing,
         [](Scene& s) { s.slab->transform().SetParent(&s.other->transform(), false); }},
        {"its own scale", true, nothing,
         [](Scene& s) {
             s.slab->transform().SetLocalScale({100, 1, 1});
         }},
        {"its layer", true,
         [](Scene& s) {
             s.slab->transform().SetLocalPosition({0, 0, 0});
             s.slab->SetLayer(kOffLayer);
         },
         [](Scene& s) { s.slab->SetLayer(0); }},
    };
    physics::Physics::IgnoreLayerCollision(kOffLayer, 0, true);
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        z += 10;  // each case well apart from the others
        Scene s;
        s.holder = GameObject::Create("Holder");
        s.holder->transform().SetPosition({0, 0, z});
        s.other = GameObject::Create("Other");
        s.other->transform().SetPosition({-20, 0, z});
        s.slab = Box("Slab", {20, 0, z}, {1, 1, 1}, 0);
        s.slab->transform().SetParent(&s.holder->transform(), true);
        GameObject* ball = Sphere("Ball", {0, 1, z}, 0.5f, 1);
        auto* body = ball->GetComponent<physics::Rigidbody>();
        c.before(s);
        Steps(1);
        ball->transform().SetPosition({0, 1, z});
        body->SetVelocity({0, -10, 0});
        c.move(s);
        Steps(1);
        EXPECT_EQ(body->velocity().y > -5, c.seen) << body->velocity().y;
    }
}

}  // namespace
}  // namespace physics_test
