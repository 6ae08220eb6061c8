/*
 * Runs coroutines that await a scene load, a scene unload and a null operation, and checks when
 * each wait ends. The fixture starts the host service after the engine and stops it before the
 * engine goes down. Tests hand Await to that host, and Await sets a flag once its wait is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/routines/AsyncOperationYieldInstruction.h"
#include "framework/threading/EngineHostService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "tests/framework/support/SceneFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

class AsyncOperationYieldInstructionTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        host.Initialize();
    }
    void TearDown() override {
        host.Deinitialize();
        SceneFixture::TearDown();
    }

    EngineHostService host;
};

// The coroutine holds both parameters by reference across its suspension, so the caller must keep
// them alive until done turns true or the routine is gone.
engine::Routine Await(AsyncOperationYieldInstruction& wait, bool& done) {
    co_await wait.Wait();
    done = true;
}

TEST_F(AsyncOperationYieldInstructionTest, WaitsForASceneLoadAndReportsItsProgress) {
    LoadSceneYieldInstruction load(EmptyScene, engine::LoadSceneMode::Additive);
    std::vector<float> progress;
    load.ProgressChangedTo.Subscribe([&](float value) { progress.push_back(value); });
    bool done = false;
    host.StartRoutine(Await(load, done));
    EXPECT_FALSE(done);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(load.Operation()->succeeded());
    // The subscriber hears one value for the whole load, the final 1.0.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_NE(engine::SceneManager::GetSceneByName(EmptyScene), nullptr);

    UnloadSceneYieldInstruction unload(EmptyScene);
    // The flag is still true from the load, and without this reset RunUntil could return before
    // the unload had finished.
    done = false;
    host.StartRoutine(Await(unload, done));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(engine::SceneManager::GetSceneByName(EmptyScene), nullptr);
}

TEST_F(AsyncOperationYieldInstructionTest, WithoutAnOperationItSaysSoAndEnds) {
    support::ConsoleCapture console;
    AsyncOperationYieldInstruction wait(nullptr);
    bool done = false;
    host.StartRoutine(Await(wait, done));
    // No frame runs after StartRoutine, so a wait without an operation has to end inside that
    // call.
    EXPECT_TRUE(done);
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{
                  "AsyncOperation that is assigned in the constructor is null. This is not "
                  "supported.",
                  "AsyncOperation has to be set in the constructor of the "
                  "AsyncOperationYieldInstruction."}));
}

}  // namespace
}  // namespace framework
