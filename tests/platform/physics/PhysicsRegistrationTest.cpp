/*
 * Parses a car with one child wheel from JSON, builds it through the engine's object builder and
 * checks that the values arrive in the components. It then steps the loaded car to show that the
 * body really simulates with those values, and finally clones it to see what the copy shares with
 * the source. The later parts reuse the same objects, so their order matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class PhysicsRegistrationTest : public PhysicsFixture {};

TEST_F(PhysicsRegistrationTest, ComponentsLoadFromObjectDataWithTheirFields) {
    const auto description = nlohmann::json::parse(R"({
        "name": "Car", "position": [0, 2, 0],
        "components": [
            {"type": "Rigidbody", "mass": 1200, "angularDrag": 0.5, "constraints": 106,
             "interpolation": "Interpolate", "useGravity": false},
            {"type": "BoxCollider", "size": [2, 1, 4], "center": [0, 0.5, 0], "isTrigger": true,
             "material": {"dynamicFriction": 0.05, "frictionCombine": "Minimum"}},
            {"type": "ConstantForce", "relativeForce": [0, -100, 0]}
        ],
        "children": [{"name": "Wheel", "position": [1, 0, 1.5], "components": [
            {"type": "WheelCollider", "radius": 0.4, "suspensionDistance": 0.2,
             "suspensionSpring": {"spring": 20000, "damper": 3000, "targetPosition": 0.4},
             "forwardFriction": {"extremumSlip": 0.3, "extremumValue": 1.2, "asymptoteSlip": 0.9,
                                 "asymptoteValue": 0.6, "stiffness": 1.1}}]}]
    })");
    // The whole tree comes from this one call: the child object and its wheel are built along with
    // the car.
    engine::GameObject* car =
        engine::BuildTemplate(engine(), "test", description, nullptr, nullptr);
    ASSERT_NE(car, nullptr);
    auto* body = car->GetComponent<physics::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 1200);
    EXPECT_EQ(body->angularDrag(), 0.5f);
    EXPECT_EQ(body->constraints(), 106);
    EXPECT_EQ(body->interpolation(), physics::RigidbodyInterpolation::Interpolate);
    auto* box = car->GetComponent<physics::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), engine::Vector3(2, 1, 4));
    ASSERT_NE(box->material(), nullptr);
    // Exact comparison with the f literal works because the JSON number is narrowed to the nearest
    // float, which is also what the literal holds.
    EXPECT_EQ(box->material()->dynamicFriction, 0.05f);
    EXPECT_EQ(box->material()->frictionCombine, physics::PhysicMaterialCombine::Minimum);
    EXPECT_EQ(car->GetComponent<physics::ConstantForce>()->relativeForce,
              engine::Vector3(0, -100, 0));
    auto* wheel =
        car->transform().Find("Wheel")->gameObject().GetComponent<physics::WheelCollider>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->radius, 0.4f);
    EXPECT_EQ(wheel->suspensionSpring.damper, 3000);
    EXPECT_EQ(wheel->forwardFriction.stiffness, 1.1f);
    // The wheel sits on a child without a Rigidbody of its own, so it has to find the one on its
    // parent.
    EXPECT_EQ(wheel->attachedRigidbody(), body);

    // The loaded body simulates: no gravity, pushed down by its constant force only.
    Steps(50);
    // 50 steps of 0.02 s make one second, so 100 N on 1200 kg gives -100 / 1200 = -0.083 m/s. Had
    // useGravity been lost in loading, the speed would be near -9.8 instead.
    EXPECT_NEAR(body->velocity().y, -100.0f / 1200, 1e-4f);

    engine::GameObject* copy = engine::Instantiate(*car);
    // The material pointers are compared, not the values: a clone shares its source's material, so
    // a change made through one shows on the other.
    EXPECT_EQ(copy->GetComponent<physics::BoxCollider>()->material(), box->material());
}

}  // namespace
}  // namespace physics_test
