/*
 * Checks in the main scene that the loading placeholder gives way to the content once the binding
 * reports a rewarded video, with the switch falling in the first frame after checking starts.
 */
#include "progression/widgets/VideoContentEnabler.h"

#include <gtest/gtest.h>

#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "tests/progression/result/ResultPageFixture.h"

namespace {

// The real main scene, whose binding has every rewarded video ready.
class VideoContentEnablerTest : public result_test::ResultPageFixture {};

TEST_F(VideoContentEnablerTest, ThePlaceholderShowsUntilTheBindingHasTheVideo) {
    OpenMain();
    // With no video ready the placeholder would rightly stay, so the test stops here instead of
    // failing later for a misleading reason.
    ASSERT_TRUE(game::LVPluginsBinding::Instance()->IsVideoAvailable(game::BonusType::try_car));
    engine::GameObject* placeholder = engine::GameObject::Create("Loading");
    engine::GameObject* content = engine::GameObject::Create("Content");
    auto* enabler =
        engine::GameObject::Create("Enabler")->AddComponent<game::VideoContentEnabler>();
    enabler->videoType = game::BonusType::try_car;
    enabler->videoContents.emplace_back(placeholder);
    enabler->hideWhenLoading.emplace_back(content);
    enabler->StartCheckingVideo();
    // Starting the check just puts up the loading look, even though the video is ready; the answer
    // needs a frame.
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(content->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(placeholder->activeSelf()) << "the first ask is at once";
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(enabler->checkingVideo);
}

}  // namespace
