/*
 * Checks which clip an animation plays and when it ends, counting frames at 60 a second against
 * the clip lengths.
 */
#include "platform/render/Animation.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

class AnimationTest : public testing_support::EngineFixture {
protected:
    Animation* Make() {
        auto* animation = engine::GameObject::Create("Prop")->AddComponent<Animation>();
        // One looping clip and one that ends by itself; the 0.5 s clip lasts 30 frames at normal
        // speed.
        animation->clips = {{"Idle", 1.0f, true}, {"Anim", 0.5f, false}};
        return animation;
    }
};

TEST_F(AnimationTest, PlaysTheDefaultClipAtStartAndNamedClipsOnRequest) {
    Animation* animation = Make();
    animation->clip = "Idle";
    RunFrames(1);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    // Two full lengths of the looping clip, which must still be playing.
    RunFrames(120);
    EXPECT_TRUE(animation->IsPlaying("Idle"));

    // A failed request must leave the current clip running.
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(animation->Play("Anim"));
    RunFrames(29);
    EXPECT_TRUE(animation->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, SpeedStretchesAClipInGameTime) {
    Animation* animation = Make();
    // Has to be set before the first frame, when the default clip would start.
    animation->playAutomatically = false;
    RunFrames(1);
    EXPECT_FALSE(animation->isPlaying());
    animation->SetSpeed("Anim", 0.5f);
    EXPECT_FLOAT_EQ(animation->GetSpeed("Anim"), 0.5f);
    EXPECT_FLOAT_EQ(animation->GetSpeed("Idle"), 1);
    EXPECT_FLOAT_EQ(animation->GetClipLength("Anim"), 0.5f);
    animation->Play("Anim");
    // Half speed stretches 0.5 s to 60 frames. The 60 frames at time scale 0 do not count, so the
    // clip ends within the last ten (55 + 10 = 65).
    RunFrames(55);
    EXPECT_TRUE(animation->isPlaying());
    engine::Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_TRUE(animation->isPlaying());
    engine::Time::SetTimeScale(1);
    RunFrames(10);
    EXPECT_FALSE(animation->isPlaying());
    // With no default clip named, the first in the list plays.
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
}  // namespace render
