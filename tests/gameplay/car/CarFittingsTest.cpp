/*
 * Builds small object trees or opens the main scene, then checks three fittings through their
 * effects on engine objects: dent zones, run lights and width-dependent objects. The dent test
 * needs nothing but a bare engine and a JSON template, while the other two open the main scene
 * through a run fixture. Stored settings go in before the scene opens, and the tap or event under
 * test comes last. Results are read from blend shape weights, active flags and parents.
 */
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/TypeRegistration.h"
#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarLights.h"
#include "gameplay/car/DisableOnWideVehicles.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/render/BlendShapes.h"
#include "progression/cars/CarSettings.h"
#include "progression/cars/NewCarCounterManager.h"
#include "tests/gameplay/car/CarDamageFixture.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace damage_test {
namespace {

using engine::Vector3;

class ZoneListsTest : public testing_support::EngineFixture {
protected:
    // The JSON template names its components by type string, so the types have to be registered
    // before BuildTemplate can create them.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }
};

// Three zones described, but only two force multipliers: the third zone is left out, with an
// error that says where.
TEST_F(ZoneListsTest, ListsOfUnequalLengthDentOnlyTheZonesTheyAllDescribe) {
    // Six lists describe the zones in parallel by index. Five hold three entries and
    // blendForceMultiplier holds two, so the usable count is the shortest length, 2. The paths
    // start at the root's own name, "Wreck".
    const auto data = nlohmann::json::parse(R"({"name": "Wreck",
        "components": [{"type": "Rigidbody", "useGravity": false}],
        "children": [
          {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "Cube"},
            {"type": "BlendShapes", "targets": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]},
          {"name": "Damage", "components": [{"type": "CarDamageController",
            "blendDirection": [[0, 0, -1], [0, -1, 0], [0, 0, 1]],
            "blendForceMultiplier": [1, 1],
            "blendedMesh": ["Wreck/Body", "Wreck/Body", "Wreck/Body"],
            "blendedMeshID": [0, 1, 2],
            "collidersTrans": ["Wreck/Damage/A", "Wreck/Damage/B", "Wreck/Damage/C"],
            "colliderMinScale": [[1, 1, 0.5], [1, 0.5, 1], [1, 1, 0.5]]}],
           "children": [{"name": "A", "components": [{"type": "BoxCollider"}]},
                        {"name": "B", "components": [{"type": "BoxCollider"}]},
                        {"name": "C", "components": [{"type": "BoxCollider"}]}]}]})");
    engine::GameObject* wreck = engine::BuildTemplate(engine(), "Wreck", data, nullptr, nullptr);
    ASSERT_NE(wreck, nullptr);
    auto* damage =
        wreck->transform().Find("Damage")->gameObject().GetComponent<game::CarDamageController>();
    auto* body = wreck->transform().Find("Body")->gameObject().GetComponent<render::BlendShapes>();
    // Capture begins after the build and before the first frame, because the length error is
    // expected while that frame runs.
    support::ConsoleCapture console;
    RunFrames(1);
    EXPECT_EQ(damage->zoneCount(), 2);
    bool reported = false;
    // One line must satisfy all three conditions: error level, the object's name in quotes, and
    // the short list's name with its length.
    for (const auto& line : console.lines()) {
        reported = reported || (line.level == engine::ConsoleLevel::Error &&
                                line.text.find("'Damage'") != std::string::npos &&
                                line.text.find("blendForceMultiplier 2") != std::string::npos);
    }
    EXPECT_TRUE(reported);

    damage->EnableCollislions();
    // This hit points along [0, 0, 1], the direction of the third zone. Had that zone been kept,
    // blend target 2 would move, so a weight of 0 shows it was left out.
    damage->AddCollisionVector({0, 0, 100});
    EXPECT_EQ(body->GetBlendShapeWeight(2), 0);
    RunFor(0.4);
    // This hit points along [0, -1, 0], the second zone, which drives blend target 1. A weight
    // near 75 proves that the remaining zones still work after the lists were cut short.
    damage->AddCollisionVector({0, -100, 0});
    EXPECT_NEAR(body->GetBlendShapeWeight(1), 75, 0.01f);
}

// The level where the run happens (by its place in the level list), the quality setting, and
// whether the car's lights are on for the run.
struct Lighting {
    const char* name;
    // Also the index into enableLightsOnLevelID's level order, not a scene name; 13 is expected
    // lit and 11 unlit.
    int prefsID;
    int hq;
    bool shortList;  // lights listed for the first level only
    bool lit;
};

class CarLightsTest : public CarDamageFixture, public testing::WithParamInterface<Lighting> {};

TEST_P(CarLightsTest, LightsComeOnForTheRunOnlyOnTheirLevelsInHighQuality) {
    const Lighting& c = GetParam();
    // Both settings are stored before the scene opens, so the level and quality are already in
    // place when its objects are created.
    engine::Settings().SetInt("currentSelectedLevelPrefsID", c.prefsID);
    engine::Settings().SetInt("hqEnabled", c.hq);
    OpenMain();
    engine::GameObject* lights = Under("Lights");
    ASSERT_NE(lights, nullptr);
    auto* component = lights->GetComponent<game::CarLights>();
    EXPECT_FALSE(lights->activeSelf()) << "on before the run";
    // The list is replaced after loading but before the tap, so the decision has to be taken when
    // the run starts. With one entry and level 13 selected, the lookup falls past the end and must
    // count as unlit.
    if (c.shortList) {
        component->enableLightsOnLevelID = {true};
    }
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    EXPECT_EQ(lights->activeSelf(), c.lit);
    // Lights that stay off are left behind rather than carried along.
    EXPECT_EQ(lights->transform().parent() == &Car()->transform(), c.lit);
}

INSTANTIATE_TEST_SUITE_P(Levels, CarLightsTest,
                         testing::Values(Lighting{"ALitLevel", 13, 1, false, true},
                                         Lighting{"ALitLevelInLowQuality", 13, 0, false, false},
                                         Lighting{"AnUnlitLevel", 11, 1, false, false},
                                         Lighting{"ALevelPastTheList", 13, 1, true, false}),
                         [](const testing::TestParamInfo<Lighting>& info) {
                             return std::string(info.param.name);
                         });

class WideVehiclesTest : public run_test::RunFixture {};

TEST_F(WideVehiclesTest, ObjectsSwapForAWideCarAndBackForEveryCarSelected) {
    OpenMain();
    // Neither child carries an active flag. If Narrow is on and Wide is off once the build
    // returns, the component has already applied the selected car.
    const auto data = nlohmann::json::parse(R"({"name": "Gate", "components": [
        {"type": "DisableOnWideVehicles", "toDisable": ["Gate/Narrow"], "toEnable": ["Gate/Wide"]}],
        "children": [{"name": "Narrow"}, {"name": "Wide"}]})");
    engine::GameObject* gate = engine::BuildTemplate(engine(), "Gate", data, nullptr, nullptr);
    ASSERT_NE(gate, nullptr);
    engine::GameObject* narrow = &gate->transform().Find("Narrow")->gameObject();
    engine::GameObject* wide = &gate->transform().Find("Wide")->gameObject();
    // The selected car (the hatchback) is not wide.
    EXPECT_TRUE(gate->activeSelf());
    EXPECT_TRUE(narrow->activeSelf());
    EXPECT_FALSE(wide->activeSelf());

    // The wide car turns off the gate itself, which carries the component. The false step
    // therefore proves that the listener still hears the event while its object is inactive, and
    // the last true step proves that the swap can be repeated.
    for (bool isWide : {true, false, true}) {
        game::CarSettings car;
        car.itsWideVehicle = isWide;
        game::NewCarCounterManager::SelectedCarEvent.Raise(car);
        EXPECT_EQ(gate->activeSelf(), !isWide);
        EXPECT_EQ(narrow->activeSelf(), !isWide);
        // activeSelf reads the object's own flag, so Wide reports true here although its parent
        // gate is off.
        EXPECT_EQ(wide->activeSelf(), isWide);
    }
}

}  // namespace
}  // namespace damage_test
