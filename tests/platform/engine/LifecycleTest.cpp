/*
 * Checks when the engine calls a behaviour's lifecycle methods and how objects are found, parented
 * and destroyed. `Recorder` writes its calls, prefixed with the object's name, to the list behind
 * `Calls()`, and counts its updates. Tests change objects between frames, so they can tell what
 * happens within the call itself from what waits for `RunFrames`. That list is shared by the
 * tests, so the fixture empties it before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/engine/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine_test::Calls;
using engine_test::Recorder;
using ::testing::ElementsAre;

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        engine_test::RegisterRecorder(registry);
    }
};

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceThenStartBeforeTheFirstUpdate) {
    auto* object = engine::GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    // Updates are logged only on request; other tests run frames without finding `Update` entries
    // in the list and read the `updates` counter instead.
    recorder->recordUpdates = true;
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(Calls(),
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* object = engine::GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    engine::Handle<engine::GameObject> handle(object);
    RunFrames(1);
    // Drops the calls from the creation, so that the checks below see nothing but the effects of
    // the destruction.
    Calls().clear();
    engine::Destroy(object);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_TRUE(Calls().empty());
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_THAT(Calls(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    (void)recorder;
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDeactivationDisables) {
    auto* parent = engine::GameObject::Create("p");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("c", &parent->transform());
    // Below an inactive parent even `Awake` is put off. Activating the parent then runs `Awake`
    // and `OnEnable` within the call, `Start` follows with the next frame, and deactivating runs
    // `OnDisable` at once.
    child->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(Calls().empty()) << "nothing runs below an inactive parent";
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("c.Awake", "c.OnEnable"));
    RunFrames(1);
    parent->SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.OnDisable"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotStartedOrUpdated) {
    auto* object = engine::GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    // Adding the component has already run `Awake` and `OnEnable`. Disabling it before the first
    // frame is what keeps `Start` from running.
    recorder->SetEnabled(false);
    RunFrames(3);
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    EXPECT_EQ(recorder->updates, 0);
    recorder->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(recorder->updates, 2);
}

TEST_F(LifecycleTest, UpdatesCanBeSwitchedOffPerBehaviour) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Recorder>();
    RunFrames(1);
    a->SetReceivesUpdates(false);
    RunFrames(3);
    // `a` updates in the first frame, misses three, and updates again once switched back on, which
    // gives 2. Updates missed in between are not made up for.
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 4);
    a->SetReceivesUpdates(true);
    RunFrames(1);
    EXPECT_EQ(a->updates, 2);
}

TEST_F(LifecycleTest, BehavioursWithoutUpdateLeaveTheUpdateList) {
    // Does not override `Update`, so after two frames the engine should have dropped it from the
    // list, leaving the one `Recorder`.
    class Quiet : public engine::Behaviour {};
    engine::GameObject::Create("q")->AddComponent<Quiet>();
    engine::GameObject::Create("r")->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_EQ(engine().updatingBehaviourCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndClearsHandles) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", &parent->transform());
    // The handle points at a component of the child, so it clears only if destroying the parent
    // reaches down through the hierarchy.
    engine::Handle<Recorder> recorder(child->AddComponent<Recorder>());
    RunFrames(1);
    engine::Destroy(parent);
    RunFrames(1);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(engine::GameObject::Find("c"), nullptr);
}

TEST_F(LifecycleTest, LookupsFindComponentsInHierarchyAndAcrossScenes) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", &root->transform());
    auto* grandchild = engine::GameObject::Create("leaf", &child->transform());
    auto* deep = grandchild->AddComponent<Recorder>();
    // From here on lookups skip the leaf's component unless they are passed `true` to include
    // inactive objects.
    grandchild->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    // The search upwards starts at the object itself, so it returns the leaf's own transform and
    // not that of `child`.
    EXPECT_EQ(deep->gameObject().GetComponentInParent<engine::Transform>(),
              &grandchild->transform());
    EXPECT_EQ(engine::FindFirstObject<Recorder>(), nullptr);
    EXPECT_EQ(engine::FindFirstObject<Recorder>(true), deep);
    // `Transform::Find` takes a path relative to the transform and does find inactive objects,
    // whereas `GameObject::Find` does not.
    EXPECT_EQ(root->transform().Find("child/leaf"), &grandchild->transform());
    EXPECT_EQ(engine::GameObject::Find("root/child"), child);
    EXPECT_EQ(engine::GameObject::Find("leaf"), nullptr)
        << "inactive objects are not found by name";
}

TEST_F(LifecycleTest, SiblingOrderAndReparentingKeepWorldPose) {
    auto* parent = engine::GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    auto* a = engine::GameObject::Create("a", &parent->transform());
    auto* b = engine::GameObject::Create("b", &parent->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);

    auto* loose = engine::GameObject::Create("loose");
    loose->transform().SetPosition({10, 0, 5});
    loose->transform().SetParent(&parent->transform());
    // The world offset from the parent is (0, 0, 5). With a yaw of 90 degrees the parent's local
    // +x points to world -z, so 5 along +z becomes -5 on local x. Reparenting changes the local
    // position and keeps the world one.
    EXPECT_NEAR(loose->transform().localPosition().x, -5.0f, 1e-4f) << "+90 yaw maps +z to +x";
    EXPECT_NEAR(loose->transform().position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(parent->transform().TransformDirection({0, 0, 1}).x, 1.0f, 1e-5f);
}

}  // namespace
