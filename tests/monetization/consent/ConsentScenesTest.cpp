/*
 * Plays the consent dialog in the real main scene, from the first launch through acceptance to a
 * relaunch, and checks the legal links on the settings board. The scene loads first and the
 * framework starts after it, so boards have to cope with services that appear late. The dialog is
 * a board like the others but takes precedence: a board requested meanwhile is remembered and
 * shown once the dialog is accepted. Tests that are not about the dialog set the consent node to
 * null, so that nothing covers the board they look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "monetization/consent/IConsentService.h"
#include "platform/device/Device.h"
#include "platform/engine/SettingsStore.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "platform/native/standins/PrivacyPopupStandIn.h"
#include "gameplay/runflow/GameManager.h"
#include "progression/boards/BoardManager.h"
#include "tests/monetization/support/MonetizationFixture.h"
#include "tests/support/UiHarness.h"

namespace game {
namespace {

using native::PrivacyPopupStandIn;

constexpr const char* PrivacyPolicyUrl = "https://vantrel.com/privacy-policy";
constexpr const char* TermsOfServiceUrl = "https://vantrel.com/terms-of-service";

// The main scene with the framework started after it, as the game starts.
class ConsentScenesTest : public monetization_test::MonetizationFixture {
protected:
    // Set in the constructor because googletest runs it before SetUp, where the base fixture can
    // already see it.
    ConsentScenesTest() { withScenes = true; }

    // Loads the scene, starts the framework and gives the dialog two seconds to come up. A failed
    // ASSERT in here ends only this function, not the test that called it.
    void Launch() {
        native::AdvertisingIdStandIn::Current().script = {true, 0.1, "id-0001", false, "", false};
        ASSERT_TRUE(LoadScene("Main"));
        ASSERT_TRUE(StartCore());
        RunFor(2);
    }

    static BoardManager& Boards() { return *BoardManager::Instance(); }

    // Searches the whole list, so neither the order of the links nor other opened links matter.
    static bool Opened(const std::string& url) {
        const auto& opened = device::StandIn<device::LinuxLinks>().openedUrls;
        return std::find(opened.begin(), opened.end(), url) != opened.end();
    }

    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(ConsentScenesTest, TheFirstLaunchAsksOnceOnTheConsentBoard) {
    Launch();
    ASSERT_TRUE(Boards().CurrentBoardIs(Board::consent));
    EXPECT_TRUE(ui.IsActive("Canvas/playMenu/Body")) << "the dialog covers the play menu";
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/Title"), "Important Notice");
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/Content"),
              "I confirm I have read and accept the\nPrivacy Policy and Terms of Service.")
        << "wrapped to fit its box";
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/PrivacyPolicy/Label"), "Privacy Policy");
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/TermsOfService/Label"), "Terms of Service");
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/Accept/Label"), "Accept & Continue");
    // The hint stays hidden until the player tries to leave with the back button, further down.
    EXPECT_FALSE(ui.IsActive("Canvas/consent/Body/Cancel"));

    EXPECT_TRUE(ui.Tap("Canvas/consent/Body/PrivacyPolicy"));
    EXPECT_TRUE(ui.Tap("Canvas/consent/Body/TermsOfService"));
    EXPECT_TRUE(Opened(PrivacyPolicyUrl));
    EXPECT_TRUE(Opened(TermsOfServiceUrl));
    // The tap's own result is ignored on purpose, since the dialog may swallow it; what counts is
    // that no run starts.
    ui.Tap("Canvas/playMenu/TapToStart");
    EXPECT_FALSE(GameManager::inGameplay) << "the dialog is in the way";
    ui.PressBack();
    EXPECT_EQ(ui.TextAt("Canvas/consent/Body/Cancel"),
              "You need to accept the privacy policy first.");
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::consent)) << "back does not dismiss it";

    EXPECT_TRUE(ui.Tap("Canvas/consent/Body/Accept"));
    RunFor(1);
    ASSERT_TRUE(Boards().CurrentBoardIs(Board::languages))
        << "the language list offered at first launch, which the dialog covered";
    EXPECT_TRUE(ui.Tap("Canvas/languages/Body/List/Content/English"));
    RunFor(1);
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::playMenu)) << "where the list was offered";
    // One press of Accept grants these four types together, each stored under its own key with the
    // value 1.
    for (const char* type : {"PrivacyPolicy", "Analytics", "Profiling", "Over16YearsOld"}) {
        EXPECT_EQ(engine::Settings().GetInt(std::string("consent_status_") + type), 1) << type;
    }
    // The default of -1 shows that the key was never written, which a plain read could not tell
    // from a stored 0.
    EXPECT_EQ(engine::Settings().GetInt("consent_status_AdvertisingIdentifier", -1), -1)
        << "the device keeps that one";

    // Launches again on the stored answers. Neither the dialog nor the language list may come
    // back.
    Relaunch();
    Launch();
    EXPECT_EQ(PrivacyPopupStandIn::Current().shows, 0) << "the answer survived the relaunch";
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::playMenu));
}

TEST_F(ConsentScenesTest, ABoardThatComesUpMeanwhileDoesNotPushTheDialogAway) {
    Launch();
    ASSERT_TRUE(Boards().CurrentBoardIs(Board::consent));
    // The request is not lost: the current board stays the dialog, and settings becomes the board
    // to return to.
    Boards().ShowBoard(Board::settings);
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::consent));
    RunFor(1);
    EXPECT_TRUE(ui.Tap("Canvas/consent/Body/Accept"));
    RunFor(1);
    EXPECT_TRUE(Boards().CurrentBoardIs(Board::settings)) << "back to what it covered";

    // A scene reload while the dialog is up shows it again in the new scene.
    PrivacyPopupStandIn::Current().script.acceptsByItself = false;
    // The type was granted just before, yet an explicit request brings the dialog up again. It is
    // left unanswered, so it is still open when the scene reloads.
    framework::Core::GetService<IConsentService>()->AskForConsentAsync(ConsentType::PrivacyPolicy);
    RunFor(1);
    ASSERT_TRUE(Boards().CurrentBoardIs(Board::consent));
    ASSERT_TRUE(LoadScene("Main"));
    RunFor(1);
    EXPECT_TRUE(BoardManager::Instance()->CurrentBoardIs(Board::consent));
}

TEST_F(ConsentScenesTest, TheLegalButtonsWaitForTheFrameworkToNameTheirAddress) {
    // Without a consent node no dialog comes up when the framework starts, which would cover the
    // settings board.
    SetConfig({{"consent", nullptr}});
    ASSERT_TRUE(LoadScene("Main"));
    RunFor(1);
    Boards().ShowBoard(Board::settings);
    RunFor(2);
    EXPECT_FALSE(ui.IsActive("Canvas/settings/Body/PrivacyPolicy")) << "nothing to open yet";
    // The board is already open and is not shown again, so its buttons have to react to the
    // framework starting rather than to the board opening.
    ASSERT_TRUE(StartCore());
    EXPECT_TRUE(ui.IsActive("Canvas/settings/Body/PrivacyPolicy"));
    EXPECT_TRUE(ui.IsActive("Canvas/settings/Body/TermsOfService"));
}

TEST_F(ConsentScenesTest, TheSettingsBoardOpensTheLegalDocumentsItHas) {
    struct Case {
        const char* name;
        const char* privacy;
        const char* terms;
    };
    for (const Case& c : {Case{"both", PrivacyPolicyUrl, TermsOfServiceUrl},
                          Case{"no privacy policy", "", TermsOfServiceUrl},
                          Case{"blank terms", PrivacyPolicyUrl, "  "}}) {
        SCOPED_TRACE(c.name);
        // The metadata addresses are replaced before the relaunch, so the new launch starts with
        // them.
        SetConfig({{"core_applicationMetadata",
                    {{"privacyPolicyUrl", c.privacy}, {"termsOfServiceUrl", c.terms}}},
                   {"consent", nullptr}});
        Relaunch();
        Launch();
        Boards().ShowBoard(Board::settings);
        RunFor(2);
        // An address made only of spaces counts as none, like an empty one. For the blank terms
        // row this gives true for privacy and false for terms, so only the first button may show.
        const bool privacy = std::string(c.privacy).find_first_not_of(' ') != std::string::npos;
        const bool terms = std::string(c.terms).find_first_not_of(' ') != std::string::npos;
        EXPECT_EQ(ui.IsActive("Canvas/settings/Body/PrivacyPolicy"), privacy);
        EXPECT_EQ(ui.IsActive("Canvas/settings/Body/TermsOfService"), terms);
        if (privacy) {
            EXPECT_TRUE(ui.Tap("Canvas/settings/Body/PrivacyPolicy"));
            EXPECT_TRUE(Opened(c.privacy));
        }
        if (terms) {
            EXPECT_TRUE(ui.Tap("Canvas/settings/Body/TermsOfService"));
            EXPECT_TRUE(Opened(c.terms));
        }
    }
}

}  // namespace
}  // namespace game
