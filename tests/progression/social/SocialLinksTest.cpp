#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/analytics/EventManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/social/SocialButton.h"
#include "progression/social/SocialController.h"
#include "tests/gameplay/runflow/RunFixture.h"
#include "tests/monetization/MonetizationProcess.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using game::SocialController;
using game::SocialTypeEnum;
using Urls = std::vector<std::string>;

constexpr const char* kControls = "Canvas/settings/Controls/";

// The settings board's social buttons with the scene's links; analytics events are sent.
class SocialLinksTest : public run_test::RunFixture {
protected:
    // IsReady is static and outlives a single test, so it is set here explicitly; events are
    // dropped while it is false. The listener is connected last, after the base fixture is up.
    void SetUp() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::SetUp();
        game::LVPluginsBinding::IsReady = true;
        events_ = game::EventManager::EventSent.Connect(
            [this](const std::string& name, const game::EventManager::Parameters& parameters) {
                events.push_back({name, parameters});
            });
    }
    void TearDown() override {
        monetization_test::ResetMonetizationProcess();
        RunFixture::TearDown();
    }

    void OpenSettings() {
        OpenMain();
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Settings"));
        RunFor(3);
        // Drops the sounds of the taps that led to the board, so a test counts only its own
        // clicks.
        audio::Recording().Clear();
    }
    ::testing::AssertionResult TapNetwork(const std::string& name) {
        return ui.Tap(kControls + name);
    }
    // A reference to the live list, so each call sees the links opened so far.
    static const Urls& Opened() { return device::StandIn<device::LinuxLinks>().openedUrls; }
    static SocialController& Controller() { return *SocialController::Instance(); }

    struct Sent {
        std::string name;
        game::EventManager::Parameters parameters;
    };
    std::vector<Sent> events;
    // Refused app links and skipped ones warn; kept off the test's output.
    support::ConsoleCapture console;

private:
    // Stored in the fixture so that the connection lasts through the test body.
    engine::Event<const std::string&, const game::EventManager::Parameters&>::Connection events_;
};

// The checks fall at 0 s, at 0.2 + 0.25 = 0.45 s, just before the half second, at 0.55 s, just
// after it, and at 1.55 s to catch anything late. The interruption comes at 0.2 s, while the web
// page is still pending.
TEST_F(SocialLinksTest, TheAppLinkComesFirstAndTheWebPageOnlyIfNoAppTookOver) {
    const std::string instagramApp = "instagram://user?username=airtimegame";
    const std::string instagramWeb = "https://www.instagram.com/airtimegame";
    struct Case {
        const char* name;
        const char* network;
        // What happens 0.2 s after the tap, if anything.
        std::function<void(engine::Engine&)> meanwhile;
        Urls atOnce;
        Urls after;
    };
    const Case cases[] = {
        {"no app link: the web page at once",
         "YouTube",
         nullptr,
         {"https://www.youtube.com/@airtimegame"},
         {"https://www.youtube.com/@airtimegame"}},
        {"no app came up: the web page half a second later",
         "Instagram",
         nullptr,
         {instagramApp},
         {instagramApp, instagramWeb}},
        {"the app paused the game",
         "Instagram",
         [](engine::Engine& e) { e.SendApplicationPause(true); },
         {instagramApp},
         {instagramApp}},
        {"the app took the focus",
         "Instagram",
         [](engine::Engine& e) { e.SendApplicationFocus(false); },
         {instagramApp},
         {instagramApp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with a restart and an empty list of links; otherwise the links of the
        // previous case would show up in Opened().
        Restart();
        debug_test::ResetDebugProcess();
        OpenSettings();
        ASSERT_TRUE(TapNetwork(c.network));
        EXPECT_EQ(Opened(), c.atOnce);
        RunFor(0.2);
        if (c.meanwhile) {
            c.meanwhile(engine());
        }
        RunFor(0.25);
        EXPECT_EQ(Opened(), c.atOnce) << "nothing more within half a second";
        RunFor(0.1);
        EXPECT_EQ(Opened(), c.after);
        RunFor(1);
        EXPECT_EQ(Opened(), c.after);
        // NONE marks that nothing is being opened, also when an app took over and no web page
        // followed.
        EXPECT_EQ(Controller().currentOpeningSocial, SocialTypeEnum::NONE);
        // Gives back the focus and ends the pause that a case may have caused, so the next one
        // starts in the foreground.
        engine().SendApplicationFocus(true);
        engine().SendApplicationPause(false);
    }
}

TEST_F(SocialLinksTest, ATapWhileAPageIsOpeningIsIgnored) {
    OpenSettings();
    ASSERT_TRUE(TapNetwork("Instagram"));
    // The tap itself succeeds, as the button can still be pressed; the controller drops the
    // request because Instagram's web page is still pending.
    ASSERT_TRUE(TapNetwork("Twitter"));
    RunFor(1);
    EXPECT_EQ(Opened(), (Urls{"instagram://user?username=airtimegame",
                              "https://www.instagram.com/airtimegame"}));
    // One second later the first opening is over, so the same button now sends its app link at
    // once.
    ASSERT_TRUE(TapNetwork("Twitter"));
    EXPECT_EQ(Opened().back(), "twitter://user?screen_name=airtimegame") << "open again";
}

TEST_F(SocialLinksTest, TheFacebookButtonClicksAndSendsItsEvent) {
    OpenSettings();
    // The attempts counter is what the event reports as GAMES_PLAYED, so a distinctive value is
    // set before the tap.
    game::GameManager::SetAttemptsCounter(7);
    ASSERT_TRUE(TapNetwork("Twitter"));
    // Runs past the half second, so the next tap is not ignored as one made during an opening.
    RunFor(1);
    EXPECT_TRUE(events.empty()) << "only the first network's button sends one";
    const auto clicks = audio::Recording().StartedClips();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "buttonDown"), 1);

    ASSERT_TRUE(TapNetwork("Facebook"));
    RunFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "FB_BUTTON_DOWN");
    EXPECT_EQ(events[0].parameters,
              (game::EventManager::Parameters{{"GAMES_PLAYED", std::to_string(7)}}));
    EXPECT_EQ(Opened(),
              (Urls{"twitter://user?screen_name=airtimegame", "https://twitter.com/airtimegame",
                    "fb://page/airtimegame", "https://www.facebook.com/airtimegame"}));

    // The tap still goes through with the binding off; only the event is missing, and the count
    // stays at one.
    game::LVPluginsBinding::IsReady = false;
    ASSERT_TRUE(TapNetwork("Facebook"));
    RunFor(1);
    EXPECT_EQ(events.size(), 1u) << "dropped until the binding is ready";
}

TEST_F(SocialLinksTest, UnfilledLinksAreSkippedWithAWarningAndNoneOpensNothing) {
    OpenSettings();
    SocialController& social = Controller();
    // The link lists are indexed by the enum's value.
    const auto tumblr = static_cast<std::size_t>(SocialTypeEnum::TUMBLR);
    const auto weibo = static_cast<std::size_t>(SocialTypeEnum::WEIBO);
    // A link that still holds {0} counts as unfilled. Tumblr has such an app link but a good web
    // page; Weibo has an empty app link and an unfilled web page, so nothing is left to open for
    // it.
    social.appUrlsForAndroid[tumblr] = "tumblr://x-callback-url/blog?blogName={0}";
    social.webUrls[weibo] = "https://weibo.com/{0}";
    social.appUrlsForAndroid[weibo] = "";
    console.clear();

    social.ShowSocial(SocialTypeEnum::TUMBLR);
    EXPECT_EQ(Opened(), Urls{"https://airtimegame.tumblr.com/"}) << "straight to the web page";
    // Called with no wait in between, which works because Tumblr's page opened at once and left
    // nothing pending.
    social.ShowSocial(SocialTypeEnum::WEIBO);
    social.ShowSocial(SocialTypeEnum::NONE);
    RunFor(1);
    EXPECT_EQ(Opened().size(), 1u);
    int warnings = 0;
    for (const auto& line : console.lines()) {
        if (line.level == engine::ConsoleLevel::Warning &&
            line.text.find("{0}") != std::string::npos) {
            ++warnings;
        }
    }
    // One for Tumblr's app link and one for Weibo's web page; Weibo's empty app link and the NONE
    // request add none.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(social.currentOpeningSocial, SocialTypeEnum::NONE) << "the next tap works";

    engine::GameObject* unset = engine::GameObject::Create("Unset");
    auto* button = unset->AddComponent<ui::Button>();
    unset->AddComponent<game::SocialButton>();
    // A frame for the new components to start before the press.
    RunFrames(1);
    button->Press();
    RunFor(1);
    EXPECT_EQ(Opened().size(), 1u) << "a button left at NONE opens nothing";
}

}  // namespace
