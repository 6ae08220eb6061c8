/*
 * Checks which address a click opens, which requests it sends and what it logs. The tests go
 * through tables of cases inside one started framework: a case builds an ad info, Click runs it to
 * completion, and the opened links and problems are compared. Click clears the links and the
 * console, but the server's request log keeps growing, so requests are counted from a mark taken
 * before the click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;

constexpr const char* kNoTarget = "[cp] Could not find suitable target for invoking click!";
// Nothing listens there, so the connection is refused at once.
constexpr const char* kUnreachable = "http://127.0.0.1:1/click";

class ClickTargetsTest : public CrossPromoFixture {
protected:
    // Clicks and waits until the targets are done.
    void Click(const game::DisplayedAdInfo& info) {
        // Cleared before the click and not after it, so the results are still there for the caller
        // to check.
        device::StandIn<device::LinuxLinks>().openedUrls.clear();
        console.clear();
        bool completed = false;
        Service().ExecuteClickAsync(AdUnit::Banner, info, [&] { completed = true; });
        Await([&] { return completed; }, "the click was done");
    }
    game::DisplayedAdInfo Tracked(const std::string& clickUrl) {
        game::DisplayedAdInfo info;
        info.placementIdentifier = "default";
        info.promotedAppId = "com.a";
        info.clickTrackingUrl = clickUrl;
        return info;
    }
    std::string FoundAt(const std::string& location) {
        // Without the encoding, an "&hl=pl" in the location would be read as a second parameter
        // and a "#top" would be cut off as a fragment, and neither would reach the Location
        // header.
        return server.Url("/found?to=" + PromoServer::Encode(location));
    }
};

TEST_F(ClickTargetsTest, AClickOpensWhereItsTrackingLinkLeadsAndAStoreLinkOpensTheStoreApp) {
    Start();
    struct Case {
        const char* name;
        std::string clickUrl;
        // Empty: the tracking link itself.
        std::string opened;
        std::vector<std::string> problems;
    };
    const std::string refused =
        "[cp] The click destination 'javascript:alert(1)' is not opened: only "
        "http, https and market links are.";
    const Case cases[] = {
        {"a redirect to the store's page",
         FoundAt("https://play.store.test/store/apps/details?id=com.a&hl=pl"),
         "market://details?id=com.a&hl=pl",
         {}},
        {"a redirect to a subdomain of the store",
         FoundAt("https://m.PLAY.store.test/store/apps/details?id=com.a#top"),
         "market://details?id=com.a",
         {}},
        {"a redirect to a look-alike host",
         FoundAt("https://fakeplay.store.test/apps?id=com.a"),
         "https://fakeplay.store.test/apps?id=com.a",
         {}},
        {"a redirect with the store only in its query",
         FoundAt("https://elsewhere.test/go?to=play.store.test"),
         "https://elsewhere.test/go?to=play.store.test",
         {}},
        {"an answer of 200", server.Url("/status/200"), "", {}},
        {"a redirect other than 302",
         server.Url("/moved?to=https%3A%2F%2Fplay.store.test%2F%3Fid%3Dx"),
         "",
         {}},
        {"a redirect to a refused scheme", FoundAt("javascript:alert(1)"), "", {refused}},
        {"no answer", kUnreachable, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server.Requests().size();
        Click(Tracked(c.clickUrl));
        // Exactly one link is expected in each case, so a click that opened both the tracking link
        // and its destination would fail here.
        EXPECT_EQ(OpenedUrls(), std::vector<std::string>{c.opened.empty() ? c.clickUrl : c.opened});
        EXPECT_EQ(Problems(), c.problems);
        const bool reachable = c.clickUrl != kUnreachable;
        // The unreachable address does not belong to this server, so its click leaves the log
        // unchanged.
        EXPECT_EQ(server.Requests().size() - before, reachable ? 1u : 0u)
            << "one request, its redirect not followed";
    }
}

// With an alternative link the tracking request no longer decides what opens, and its redirects
// are followed. The alternative opens only when the tracking link is an http or https address;
// with an empty or ftp link nothing opens and the click ends without a target.
TEST_F(ClickTargetsTest, AnAlternativeLinkOpensAtOnceAndTheClickIsStillTracked) {
    Start();
    const std::string alternative = "https://promo.test/landing";
    struct Case {
        const char* name;
        std::string clickUrl;
        std::string alternativeUrl;
        std::vector<std::string> opened;
        std::vector<std::string> requests;
        std::vector<std::string> problems;
    };
    const std::string failed = "[cp] Error when processing click.\n";
    // In the first case one click makes two requests: the 302 and then the address it names,
    // logged in decoded form. In the second the alternative is already open when the connection is
    // refused, so the case expects an opened link together with the two problems. With neither
    // link there is nothing to report but the missing target.
    const Case cases[] = {
        {"tracked through a redirect",
         server.Url("/found?to=" + PromoServer::Encode(server.Url("/status/204"))),
         alternative,
         {alternative},
         {"/found?to=" + server.Url("/status/204"), "/status/204"},
         {}},
        {"tracking gets no answer",
         kUnreachable,
         alternative,
         {alternative},
         {},
         {failed + "The click tracking request to '" + kUnreachable + "' failed: ", kNoTarget}},
        {"no tracking link",
         "",
         alternative,
         {},
         {},
         {failed + "The click tracking link '' is not an http or https address.", kNoTarget}},
        {"a tracking link that cannot be requested",
         "ftp://127.0.0.1/click",
         alternative,
         {},
         {},
         {failed + "The click tracking link 'ftp://127.0.0.1/click' is not an http or https "
                   "address.",
          kNoTarget}},
        {"an alternative link of a refused scheme",
         server.Url("/status/200"),
         "intent://promo#Intent;end",
         {},
         {},
         {"[cp] The alternative link 'intent://promo#Intent;end' is not opened: only http, "
          "https and market links are.",
          kNoTarget}},
        {"neither link", "", "", {}, {}, {kNoTarget}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server.Requests().size();
        game::DisplayedAdInfo info = Tracked(c.clickUrl);
        info.alternativeClickUrl = c.alternativeUrl;
        Click(info);
        EXPECT_EQ(OpenedUrls(), c.opened);
        std::vector<std::string> requests = server.Requests();
        // Drops what earlier cases requested. The first case logs two requests, so the second
        // starts with a mark of 2 and must be left with an empty list.
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(before));
        EXPECT_EQ(requests, c.requests);
        std::vector<std::string> problems = Problems();
        // The loop below indexes both lists with the same counter, so the sizes have to match
        // before it runs; ASSERT stops the test if they do not.
        ASSERT_EQ(problems.size(), c.problems.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            // Compared by prefix, because the message of a failed request goes on with an error
            // text that the case does not spell out.
            EXPECT_TRUE(problems[i].starts_with(c.problems[i])) << problems[i];
        }
    }
}

TEST_F(ClickTargetsTest, AHangingTrackingServerHoldsAClickOnlyForTheTrackingTimeout) {
    Start();
    // The gate stays closed during the click, so the server gives no answer that could end it
    // early. What ends it is the 0.4 second tracking timeout that SetUp puts into the
    // configuration.
    Click(Tracked(server.Url("/hang")));
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{server.Url("/hang")})
        << "after the timeout the tracking link opens as it is";
}

}  // namespace
}  // namespace crosspromo_test
