/*
 * Counts live particles after a known number of frames, so that emission, ageing, stopping and
 * clearing can be checked as whole numbers. Make hands a test a stopped and emptied system; the
 * test then plays it, steps frames and reads the count. With one spawn a frame and a life of 30
 * frames, a playing system climbs to 30 particles and stays there.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderRegistration.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

// One particle a frame at 60 frames per second; each lives 30 frames (0.49 s keeps the
// float ages clear of the boundary).
class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        RegisterRenderTypes(registry);
    }
    ParticleSystem* Make(const char* name, engine::Transform* parent = nullptr) {
        auto* system = engine::GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->rateOverTime = 60;
        system->startLifetime = 0.49f;
        // Created in code, the system has already played on awake.
        EXPECT_TRUE(system->isPlaying());
        // Undoes the play on awake: false leaves children alone, and true also removes living
        // particles, so tests start from a count of zero.
        system->Stop(false, true);
        return system;
    }
};

TEST_F(ParticleSystemTest, SpawnsByRateAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* system = Make("Sparks");
    RunFrames(1);
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    RunFrames(10);
    EXPECT_EQ(system->particleCount(), 10);
    RunFrames(100);
    EXPECT_EQ(system->particleCount(), 30);
    // Stopping without clearing ends emission only. The 30 living particles age out one a frame,
    // 15 after 15 frames, and the system counts as playing until the last is gone.
    system->Stop();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    RunFrames(15);
    EXPECT_EQ(system->particleCount(), 15);
    RunFrames(15);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, CountsFollowGameTimeNotRealTime) {
    ParticleSystem* system = Make("Sparks");
    RunFrames(1);
    system->Play();
    RunFrames(10);
    engine::Time::SetTimeScale(0);
    RunFrames(100);
    EXPECT_EQ(system->particleCount(), 10);
    engine::Time::SetTimeScale(0.5f);
    // Half speed makes 20 frames worth 10, so the count goes from 10 to 20; the oldest particle
    // has aged only 20 frames' worth and none has died.
    RunFrames(20);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, ClearEmitAndEmissionSwitch) {
    ParticleSystem* system = Make("Sparks");
    RunFrames(1);
    system->Emit(7);
    EXPECT_EQ(system->particleCount(), 7);
    EXPECT_FALSE(system->isPlaying());
    RunFrames(30);
    EXPECT_EQ(system->particleCount(), 0);

    system->Play();
    RunFrames(20);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
    system->emissionEnabled = false;
    RunFrames(10);
    EXPECT_EQ(system->particleCount(), 0);
    system->emissionEnabled = true;
    RunFrames(5);
    EXPECT_EQ(system->particleCount(), 5);

    system->maxParticles = 8;
    // Five are alive, so the limit of 8 lets in just three of the hundred.
    system->Emit(100);
    EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, ABurstThatDoesNotLoopEndsOnItsOwn) {
    ParticleSystem* system = Make("Burst");
    system->loop = false;
    // At 60 frames per second this is 15.6 frames, which leaves room for 15 spawns and keeps the
    // end away from a frame boundary.
    system->duration = 0.26f;
    RunFrames(1);
    system->Play();
    RunFrames(15);
    EXPECT_EQ(system->particleCount(), 15);
    RunFrames(10);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    RunFrames(30);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildren) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", &parent->transform());
    RunFrames(1);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    RunFrames(5);
    EXPECT_EQ(child->particleCount(), 5);
    parent->Stop(true, true);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeIsReadWhenTheObjectIsBuilt) {
    // The flag has to be in the template, because a system built without it is already playing by
    // the time code can reach it.
    engine::Template quiet(
        "quiet", {{"name", "Quiet"},
                  {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
    auto* system = engine::Instantiate(quiet)->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace render
