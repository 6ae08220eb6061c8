/*
 * Exercises the service from the outside: when ads become available, how it behaves without a
 * usable waterfall source, what is running when its targets start, and how impressions travel.
 * Waterfalls are delivered by hand and files come from a local server, so a test can look at the
 * state between the two. Scripted click and impression targets record who was asked and in what
 * order, and Problems() collects the logged errors that each test expects or rules out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crosspromo/ads/Banner.h"
#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/ads/Interstitial.h"
#include "crosspromo/ads/Rewarded.h"
#include "framework/core/Core.h"
#include "framework/diagnostics/FrameworkException.h"
#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;
using Answer = ScriptedTargets::Answer;

constexpr AdUnit kUnits[] = {AdUnit::EmbeddedSquare, AdUnit::Banner, AdUnit::Interstitial,
                             AdUnit::Rewarded};

class CrossPromoServiceTest : public CrossPromoFixture {};

TEST_F(CrossPromoServiceTest, AdsBecomeAvailablePerUnitOnceItsWaterfallAndFilesArrive) {
    Start();
    game::CrossPromoService& service = Service();
    // Before a delivery the service is on but empty, and asking it gives false and null rather
    // than an error.
    for (AdUnit unit : kUnits) {
        SCOPED_TRACE(game::AdUnitName(unit));
        EXPECT_FALSE(service.IsAdAvailable(unit));
        EXPECT_EQ(service.GetAd(unit), nullptr);
    }

    Deliver(AdUnit::EmbeddedSquare, {Entry("com.a", "/creative/a")});
    // The waterfall is known once Deliver returns, but the video still has to be downloaded, so
    // the entry must not count yet.
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::EmbeddedSquare)) << "the video is not there yet";
    Await([&] { return service.IsAdAvailable(AdUnit::EmbeddedSquare); }, "the video arrived");
    auto square = service.GetAd<game::EmbeddedSquare>();
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->IsVideo());
    // AssetUrl names a local file that can be read directly, and its bytes are those the server
    // sent for this creative.
    EXPECT_EQ(ReadFile(square->AssetUrl()), PromoServer::CreativeBody("a"));
    const game::DisplayedAdInfo& info = square->CurrentlyDisplayedAdInfo();
    EXPECT_EQ(info.placementIdentifier, "default");
    EXPECT_EQ(info.promotedAppId, "com.a");
    EXPECT_EQ(info.promotedAppName, "App com.a");
    // The creation identifier is the video's remote address, not the local path checked above.
    EXPECT_EQ(info.creationId, server.Url("/creative/a"));
    EXPECT_EQ(info.clickTrackingUrl, server.Url("/status/200?click=com.a"));
    EXPECT_EQ(info.impressionTrackingUrl, server.Url("/status/200?imp=com.a"));
    EXPECT_EQ(info.promotedMediaType, "game");

    // Placements are separate queues; an empty one is never asked for.
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::EmbeddedSquare, "results"));
    EXPECT_EQ(service.GetAd(AdUnit::EmbeddedSquare, "results"), nullptr);
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::EmbeddedSquare, ""));

    // Availability asks for the creative only, while an interstitial needs its page too.
    Deliver(AdUnit::Interstitial, {Entry("com.i", "/creative/i")});
    // This entry was made without a page, so the unit reports an ad as available while GetAd still
    // returns null.
    Await([&] { return service.IsAdAvailable(AdUnit::Interstitial); }, "the creative arrived");
    EXPECT_EQ(service.GetAd<game::Interstitial>(), nullptr);

    EXPECT_FALSE(service.IsAdAvailable(AdUnit::Banner));
    EXPECT_FALSE(service.IsAdAvailable(AdUnit::Rewarded));
    // None of the null or false answers above may have been logged as a problem.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(CrossPromoServiceTest, WithoutAUsableWaterfallSourceTheServiceStaysOffAndOffersNothing) {
    struct Case {
        const char* source;
        const char* error;
    };
    // The three cases are no name, a real type that is not a source, and a name that matches no
    // type. The last two end in the same message.
    const Case cases[] = {
        {"", "Could not initialize Cross-Promotion service. The waterfall source is not set!"},
        {"Tessaron.CrossPromo.DefaultClickTarget",
         "Could not initialize Cross-Promotion service. The waterfall source instance type is "
         "not assignable to IWaterfallsSource!"},
        {"No.Such.Source",
         "Could not initialize Cross-Promotion service. The waterfall source instance type is "
         "not assignable to IWaterfallsSource!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The source is read as the service starts, so it has to be in the node before Start.
        promoNode["waterfallsSource"] = c.source;
        Start();
        EXPECT_TRUE(framework::Core::IsInitialized()) << "the rest of the framework starts";
        game::CrossPromoService& service = Service();
        EXPECT_FALSE(service.IsInitialized());
        EXPECT_EQ(service.WaterfallsSource(), nullptr);
        EXPECT_EQ(Problems(), std::vector<std::string>{c.error});
        for (AdUnit unit : kUnits) {
            EXPECT_EQ(service.GetAd(unit), nullptr);
            EXPECT_FALSE(service.IsAdAvailable(unit));
        }
        // Each case needs a fresh start with its own source, and the console is cleared so that
        // Problems() holds the error of one case only.
        framework::Core::Deinitialize();
        framework::Core::Reset();
        console.clear();
    }
}

// The server connector reads consent, the advertising identifier and the store identifier as
// it starts, so those services of the shipped configuration are running by then.
TEST_F(CrossPromoServiceTest, StartsAfterTheConsentIdentifierAndMetadataServices) {
    Start();
    ASSERT_TRUE(Service().IsInitialized());
    const std::vector<std::vector<std::string>> starts = ScriptedTargets::Script().Starts();
    // The scripted targets are those with priorities 30, 20 and -5. Checking the number first
    // matters because the loop would pass on an empty list.
    ASSERT_EQ(starts.size(), 3u) << "one start per scripted target";
    for (const auto& running : starts) {
        // Whole lists are compared, so a missing service, an additional one or a different order
        // fails.
        EXPECT_EQ(running, (std::vector<std::string>{"consent", "advertising id", "metadata"}));
    }
}

TEST_F(CrossPromoServiceTest, AdKindsMapToTheirUnitsAndAnythingElseIsRefused) {
    Start();
    game::CrossPromoService& service = Service();
    EXPECT_EQ(game::CrossPromoService::ConvertTypeToAdUnit(typeid(game::Banner)), AdUnit::Banner);
    EXPECT_EQ(game::CrossPromoService::ConvertTypeToAdUnit(typeid(game::EmbeddedSquare)),
              AdUnit::EmbeddedSquare);
    EXPECT_EQ(game::CrossPromoService::ConvertTypeToAdUnit(typeid(game::Interstitial)),
              AdUnit::Interstitial);
    EXPECT_EQ(game::CrossPromoService::ConvertTypeToAdUnit(typeid(game::Rewarded)),
              AdUnit::Rewarded);
    // A supported kind without a waterfall gives null, unlike the unsupported kind below, which
    // throws.
    EXPECT_EQ(service.GetAd<game::Rewarded>(), nullptr);

    try {
        service.GetAd<game::AdBase>();
        // Reached only when nothing was thrown; without it, a call that quietly succeeded would
        // pass the test.
        ADD_FAILURE() << "an ad kind of no unit was accepted";
    } catch (const framework::ArgumentException& error) {
        EXPECT_TRUE(error.Message().starts_with("Unsupported ad type: ")) << error.Message();
    }
    try {
        // The cast produces a value that belongs to none of the four units, which the controller
        // lookup must reject by naming its parameter.
        service.GetAdUnitController(static_cast<AdUnit>(4));
        ADD_FAILURE() << "an unknown unit was accepted";
    } catch (const framework::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "adUnit");
    }
}

TEST_F(CrossPromoServiceTest, ImpressionsMoveTheQueueAndGoToTheTargetsByPriorityUntilOneHandles) {
    // The stock tracking-link target (priority 0) sits between 20 and -5; these ads have no
    // tracking link, so it passes every impression on.
    struct Case {
        const char* name;
        std::vector<std::pair<int, Answer>> answers;
        // Holds the priorities of the scripted targets in the order they were asked. One without a
        // scripted answer passes the impression on: in the second case 30 passes, 20 fails and -5
        // handles, giving 30, 20, -5.
        std::vector<int> asked;
        std::vector<std::string> problems;
    };
    const std::string noTarget = "[cp] Could not find suitable target for impression!";
    const Case cases[] = {
        {"the first handles", {{30, Answer::Handle}}, {30}, {}},
        {"a failure goes on to the next",
         {{20, Answer::Fail}, {-5, Answer::Handle}},
         {30, 20, -5},
         {"[cp] Error when processing impression.\nscripted failure of 20"}},
        {"a throw goes on to the next, and nobody handles",
         {{20, Answer::Throw}},
         {30, 20, -5},
         {"[cp] Error when processing impression.\nscripted throw of 20", noTarget}},
    };
    Start();
    // With both videos on disk beforehand, the entries are usable as soon as they are delivered
    // and the loop needs no waiting.
    Precache("/creative/a");
    Precache("/creative/b");
    game::CrossPromoService& service = Service();
    std::vector<game::WaterfallEntry> entries = {Entry("com.a", "/creative/a"),
                                                 Entry("com.b", "/creative/b")};
    for (auto& entry : entries) {
        // Without this the stock target would have a link to work with and could take the
        // impression before -5 is asked.
        entry.impressionUrl.clear();
    }
    Deliver(AdUnit::EmbeddedSquare, entries);
    // An impression sends the shown entry behind the other one, so two entries over three cases
    // come up as a, b, a.
    const char* expectedApp[] = {"com.a", "com.b", "com.a"};
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the answers and recorded calls of the previous case, which would otherwise mix
        // with this one's.
        ScriptedTargets::Script().Reset();
        for (const auto& [priority, answer] : c.answers) {
            ScriptedTargets::Script().Set(priority, answer);
        }
        console.clear();
        auto ad = service.GetAd<game::EmbeddedSquare>();
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->CurrentlyDisplayedAdInfo().promotedAppId, expectedApp[shown++]);
        ad->Impress();
        // The second call on the same ad must do nothing. If it counted, the list of asked targets
        // would double and the queue would move two places, bringing up the wrong app in the next
        // case.
        ad->Impress();
        // Nothing is awaited and no frame is run in between, so the targets must have been asked
        // within Impress itself.
        EXPECT_EQ(ScriptedTargets::Script().Calls(), c.asked) << "reported once, on the spot";
        EXPECT_EQ(Problems(), c.problems);
    }
}

}  // namespace
}  // namespace crosspromo_test
