/*
 * Tests the loading and unloading of scenes, the copying of templates and the limits on resource
 * paths, using small JSON files in a temporary assets folder. SceneTest writes the files while the
 * engine is being configured; a test then loads a scene by name and looks at the objects found or
 * at the calls that Recorder logged. Tests of bad input collect console errors through Errors and
 * check that nothing of the scene remains. StartOrderTest adds a type with its own execution order
 * to see how that changes the order of hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"
#include "tests/platform/engine/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine_test::Calls;
using engine_test::Recorder;
using ::testing::HasSubstr;

class SceneTest : public testing_support::EngineFixture {
protected:
    void Configure(engine::EngineOptions& options) override {
        assets = testing_support::MakeTempFolder("airtime-assets");
        std::filesystem::create_directories(assets / "scenes");
        std::filesystem::create_directories(assets / "Cars");
        options.assetsDir = assets;
        // Declares the layer and the tag that Level.json uses. An undeclared tag is a load error,
        // as the unknown_tag case shows.
        Write("project.json", R"({"layers": {"Car": 8}, "tags": ["hitPointAdded"]})");
        Write("scenes/Main.json", R"({"objects": [
            {"name": "Manager", "components": [{"type": "Recorder", "label": "main"}]}]})");
        // Lip is inactive and Trigger refers to it by path, so the file also covers references to
        // an object that is not active. The same path fills two kinds of field: target takes the
        // object, peer takes the Recorder on it.
        Write("scenes/Level.json", R"({"objects": [
            {"name": "Ramp", "position": [0, 2, 30], "rotation": [0, 90, 0],
             "children": [{"name": "Lip", "active": false,
                           "components": [{"type": "Recorder", "speed": 2.5}]}]},
            {"name": "Trigger", "tag": "hitPointAdded", "layer": "Car",
             "components": [{"type": "Recorder", "target": "Ramp/Lip", "peer": "Ramp/Lip",
                             "numbers": [1, 2, 3], "flags": [true, false, true]}]}]})");
        // The references name a child of the same template.
        // InstantiateMakesADeepCopyWithInnerReferencesMoved uses this to see whether they follow
        // each copy.
        Write("Cars/Box.json", R"({"object": {"name": "Box",
            "components": [{"type": "Recorder", "target": "Box/Wheel", "peer": "Box/Wheel"}],
            "children": [{"name": "Wheel", "position": [1, 0, 2],
                          "components": [{"type": "Recorder", "label": "wheel"}]}]}})");
    }
    void TearDown() override {
        // The engine is shut down first, so the folder it was given is still there while it does
        // so.
        EngineFixture::TearDown();
        std::filesystem::remove_all(assets);
    }
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        engine_test::RegisterRecorder(registry);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(assets / relative) << text;
    }
    // Runs `action` and returns the errors it logged.
    std::vector<std::string> Errors(const std::function<void()>& action) {
        std::vector<std::string> errors;
        // The listener writes to the local list, so it must be removed before this method returns.
        int id =
            engine::Console::AddListener([&](engine::ConsoleLevel level, std::string_view text) {
                if (level == engine::ConsoleLevel::Error)
                    errors.emplace_back(text);
            });
        engine::Console::SetEcho(false);
        action();
        engine::Console::SetEcho(true);
        engine::Console::RemoveListener(id);
        return errors;
    }

    std::filesystem::path assets;
};

// Asks for the level in its first update and notes, every update, whether it is there.
class Requester : public engine::Behaviour {
public:
    void Update() override {
        if (!operation) {
            // Kept in a member both to make the request only once and to let the test read its
            // progress later.
            operation =
                engine::SceneManager::LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
            operation->OnCompleted(
                [this](engine::AsyncOperation& op) { completed = op.succeeded(); });
        }
        // Runs in the requesting update too, so the first entry tells whether the load happened
        // inside the call.
        seen.push_back(engine::GameObject::Find("Ramp") != nullptr);
    }
    std::shared_ptr<engine::AsyncOperation> operation;
    std::vector<bool> seen;
    bool completed = false;
};

TEST_F(SceneTest, AdditiveLoadIsAbsentInTheRequestingFrameAndPresentAfter) {
    ASSERT_TRUE(LoadScene("Main"));
    auto* requester = engine::GameObject::Create("requester")->AddComponent<Requester>();
    // The first frame asks and the second finishes the load at its end, after Update has noted
    // "absent" again. The third frame is the first whose Update can find Ramp, which gives false,
    // false, true.
    RunFrames(2);
    EXPECT_EQ(requester->operation->progress(), 1.0f);
    EXPECT_TRUE(requester->completed);
    RunFrames(1);
    EXPECT_EQ(requester->seen, (std::vector<bool>{false, false, true}))
        << "loaded at the end of the frame after the one that asked";
    EXPECT_NE(engine::GameObject::Find("Manager"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(SceneTest, SceneDataBuildsTransformsFieldsAndReferences) {
    ASSERT_TRUE(LoadScene("Level"));
    auto* ramp = engine::GameObject::Find("Ramp");
    ASSERT_NE(ramp, nullptr);
    // A turn of 90 degrees about the y axis takes forward from +z to +x, so x is near 1. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(ramp->transform().forward().x, 1.0f, 1e-5f);
    auto* trigger = engine::GameObject::Find("Trigger")->GetComponent<Recorder>();
    EXPECT_TRUE(trigger->gameObject().CompareTag("hitPointAdded"));
    // The scene file gives the layer by name, and project.json maps "Car" to 8.
    EXPECT_EQ(trigger->gameObject().layer(), 8);
    EXPECT_EQ(trigger->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(trigger->flags, (std::array<bool, 3>{true, false, true}));
    // An empty handle must not be followed, so this stops the test before the next line does.
    ASSERT_TRUE(trigger->target);
    EXPECT_EQ(trigger->target->name(), "Lip");
    ASSERT_TRUE(trigger->peer);
    EXPECT_FLOAT_EQ(trigger->peer->speed, 2.5f);
    EXPECT_FALSE(trigger->target->activeInHierarchy());
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    ASSERT_TRUE(LoadScene("Main"));
    auto* keeper = engine::GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>();
    engine::KeepAcrossLoads(keeper);
    // A handle follows the one object it was made from. After the reload a new object has the same
    // name, so a search by name alone could not show that the old one is gone.
    engine::Handle<engine::GameObject> manager(engine::GameObject::Find("Manager"));
    // Gets the Start calls of both recorders out of the way before the log is cleared.
    RunFrames(1);
    Calls().clear();
    ASSERT_TRUE(LoadScene("Main"));
    EXPECT_FALSE(manager) << "the old scene's objects are gone";
    EXPECT_NE(engine::GameObject::Find("Manager"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Keeper"), keeper);
    // The old Manager is taken down completely before the new one wakes. Keeper adds no line, so
    // it was neither disabled nor woken again, and the new Manager has no Start yet because no
    // frame has run since the load.
    EXPECT_THAT(Calls(), ::testing::ElementsAre("Manager.OnDisable", "Manager.OnDestroy",
                                                "Manager.Awake", "Manager.OnEnable"));
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjects) {
    ASSERT_TRUE(LoadScene("Main"));
    ASSERT_TRUE(LoadScene("Level", true));
    std::string unloaded;
    // The handler writes to a local, so it is unsubscribed below before that local goes away.
    auto id = engine::SceneManager::sceneUnloaded().Subscribe(
        [&](engine::Scene& scene) { unloaded = scene.name(); });
    auto operation = engine::SceneManager::UnloadSceneAsync("Level");
    RunFrames(2);
    engine::SceneManager::sceneUnloaded().Unsubscribe(id);
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(unloaded, "Level");
    EXPECT_EQ(engine::GameObject::Find("Ramp"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level"), nullptr);
}

TEST_F(SceneTest, LoadHooksRunAroundTheFirstSceneOnly) {
    std::vector<std::string> order;
    engine().AddLoadHook(engine::LoadHookTime::BeforeFirstScene, [&] {
        // Looks for an object of the scene, so the recorded text shows on which side of the load
        // the hook ran.
        order.push_back(engine::GameObject::Find("Manager") ? "before: present" : "before: absent");
    });
    engine().AddLoadHook(engine::LoadHookTime::AfterFirstScene, [&] {
        order.push_back(engine::GameObject::Find("Manager") ? "after: present" : "after: absent");
    });
    ASSERT_TRUE(LoadScene("Main"));
    // The second load must add nothing; hooks that ran on each load would leave four entries
    // instead of two.
    ASSERT_TRUE(LoadScene("Main"));
    EXPECT_EQ(order, (std::vector<std::string>{"before: absent", "after: present"}));
}

TEST_F(SceneTest, InstantiateMakesADeepCopyWithInnerReferencesMoved) {
    auto source = engine::Resources::Load("Cars/Box");
    ASSERT_NE(source, nullptr);
    auto* holder = engine::GameObject::Create("holder");
    // A copy made from a loaded template keeps the plain name, while the copy of a live object
    // further down gets "(Clone)" added.
    auto* box = engine::Instantiate(*source, &holder->transform());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
    auto* wheel = box->transform().Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    // The path in the template has become a reference to this instance's own wheel.
    EXPECT_EQ(box->GetComponent<Recorder>()->target.get(), &wheel->gameObject());

    auto* copy = engine::Instantiate(*box);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    auto* copyWheel = copy->transform().Find("Wheel");
    ASSERT_NE(copyWheel, nullptr);
    // Shows that the child was copied too, and not shared or moved from the first box.
    EXPECT_NE(copyWheel, wheel);
    EXPECT_EQ(copyWheel->localPosition(), engine::Vector3(1, 0, 2));
    auto* copied = copy->GetComponent<Recorder>();
    // If the handle were copied as it stood, it would still point at the first box's wheel.
    EXPECT_EQ(copied->target.get(), &copyWheel->gameObject()) << "references into the copy move";
    EXPECT_EQ(copied->peer.get(), copyWheel->GetComponent<Recorder>());
    EXPECT_EQ(copyWheel->GetComponent<Recorder>()->label, "wheel");
    // The copy was given no parent, yet it lands in the same scene as the holder.
    EXPECT_EQ(copy->scene(), holder->scene());
}

TEST_F(SceneTest, AsyncTemplateRequestCompletesOnALaterFrame) {
    auto request = engine::Resources::LoadAsync("Cars/Box");
    // Even for a small local file the request is not complete on return, so callers can rely on a
    // result that comes later.
    EXPECT_FALSE(request->isDone());
    RunFrames(2);
    EXPECT_TRUE(request->succeeded());
    EXPECT_NE(request->asset, nullptr);
}

struct BadScene {
    // Becomes the last part of the test's name, so it must be unique among the cases.
    const char* name;
    const char* text;
    const char* message;
};

class SceneErrorTest : public SceneTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneErrorTest, ReportsAClearErrorAndLoadsNothing) {
    Write("scenes/Bad.json", GetParam().text);
    // Starts as true so that only a false returned by LoadScene can satisfy the check below.
    bool loaded = true;
    auto errors = Errors([&] { loaded = LoadScene("Bad"); });
    EXPECT_FALSE(loaded);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("scenes/Bad.json"));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().message));
    // Several cases put a valid Good before the faulty object. If objects were left in place as
    // they were built, Good would be found here.
    EXPECT_EQ(engine::GameObject::Find("Good"), nullptr) << "a failed scene leaves nothing behind";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Bad"), nullptr);
}

// Each message must lead to the fault, down to the path of the object where it matters: a text
// value for speed on B, a child of A, is reported under 'A/B'. The expected texts are matched as
// parts of the message, so wording around them may change.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneErrorTest,
    ::testing::Values(
        BadScene{"malformed", R"({"objects": [ {"name": "Good"} )", "malformed JSON"},
        BadScene{"no_objects", R"({"roots": []})", "\"objects\""},
        BadScene{
            "unknown_component",
            R"({"objects": [{"name": "Good"}, {"name": "Car", "components": [{"type": "Warp"}]}]})",
            "object 'Car': component 'Warp': unknown component type"},
        BadScene{"bad_field_type",
                 R"({"objects": [{"name": "Good"}, {"name": "A", "children": [{"name": "B",
                     "components": [{"type": "Recorder", "speed": "fast"}]}]}]})",
                 "object 'A/B': component 'Recorder': field 'speed': expected a number"},
        BadScene{
            "unknown_field",
            R"({"objects": [{"name": "Good", "components": [{"type": "Recorder", "sped": 1}]}]})",
            "field 'sped': unknown field"},
        BadScene{
            "dangling_reference",
            R"({"objects": [{"name": "Good", "components": [{"type": "Recorder", "target": "Nope"}]}]})",
            "field 'target': no object at the path 'Nope'"},
        BadScene{"unknown_tag", R"({"objects": [{"name": "Good", "tag": "Nonsense"}]})",
                 "unknown tag 'Nonsense'"},
        BadScene{"bad_vector", R"({"objects": [{"name": "Good", "position": [1, 2]}]})",
                 "field 'position': expected a list of 3 numbers"},
        BadScene{
            "short_fixed_list",
            R"({"objects": [{"name": "Good", "components": [{"type": "Recorder", "flags": [true]}]}]})",
            "field 'flags': expected a list of 3 values"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, MissingSceneFailsWithItsPath) {
    bool loaded = true;
    auto errors = Errors([&] { loaded = LoadScene("Nowhere"); });
    EXPECT_FALSE(loaded);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("scenes/Nowhere.json"));
}

TEST_F(SceneTest, ResourcePathsCannotLeaveTheAssetsFolder) {
    // Puts a real file just outside the folder, so the refusals below are tried against something
    // that exists. It is then reached for in two ways, by climbing with ".." and by an absolute
    // path.
    std::ofstream(assets.parent_path() / "outside.json") << "{}";
    EXPECT_FALSE(engine::Resources::LoadText("../outside").has_value());
    EXPECT_FALSE(
        engine::Resources::LoadText((assets.parent_path() / "outside").string()).has_value());
    // Lies outside the folder that TearDown deletes, so it has to be removed here.
    std::filesystem::remove(assets.parent_path() / "outside.json");
}

}  // namespace

namespace {

// A recorder whose type asks to wake and start before the others of its load.
class EarlyRecorder : public engine_test::Recorder {};

class StartOrderTest : public SceneTest {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        // Registers Recorder first, since the type registered next inherits from it.
        SceneTest::RegisterTypes(registry);
        registry.Register<EarlyRecorder>("EarlyRecorder").Inherits<Recorder>().ExecutionOrder(-1);
    }
};

TEST_F(StartOrderTest, AnEarlyTypeWakesEnablesAndStartsBeforeTheRestOfItsScene) {
    // The early type stands in the middle, so neither file order nor reverse order could put B
    // first by chance.
    Write("scenes/Ordered.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder"}]},
        {"name": "B", "components": [{"type": "EarlyRecorder"}]},
        {"name": "C", "components": [{"type": "Recorder"}]}]})");
    Calls().clear();
    ASSERT_TRUE(LoadScene("Ordered"));
    RunFrames(1);
    // Awake and OnEnable come as a pair for each object, not as two passes over the scene. A and C
    // have the same order value and keep their order from the file, and the Start calls follow the
    // same sequence.
    EXPECT_THAT(Calls(), ::testing::ElementsAre("B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable",
                                                "C.Awake", "C.OnEnable", "B.Start", "A.Start",
                                                "C.Start"));
}

}  // namespace
