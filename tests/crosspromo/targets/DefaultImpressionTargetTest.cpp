/*
 * Checks how often an impression's tracking link is requested and when the impression goes on to
 * later targets. Cases run one after another in a single framework, and the scripted target of
 * priority -5 marks the end of the chain: an impression seen there was handled by nobody before
 * it. Since ExecuteImpression reports nothing back to the test, a case waits for a visible effect
 * before it compares requests and log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;

class DefaultImpressionTargetTest : public CrossPromoFixture {};

TEST_F(DefaultImpressionTargetTest, TheTrackingLinkIsTriedThreeTimesInARowThenPassedOn) {
    Start();
    struct Case {
        const char* name;
        std::string url;
        int requests;
        std::vector<std::string> problems;
    };
    auto attempt = [](int n) {
        return "[cp] Can't execute impression request on attempt " + std::to_string(n) + " of 3.";
    };
    const std::string unexpected =
        "[cp] Unexpected exception when sending impression.\n'ftp://127.0.0.1/imp' is not an "
        "http or https address";
    const std::string noTarget = "[cp] Could not find suitable target for impression!";
    // The handled case goes first: the later cases wait for their impression to reach the last
    // target, long after its answer arrived.
    const Case cases[] = {
        {"an answer of 200", server.Url("/status/200?case=ok"), 1, {}},
        {"an answer of 503",
         server.Url("/status/503"),
         3,
         {attempt(1), attempt(2), attempt(3), noTarget}},
        {"a link that cannot be requested",
         "ftp://127.0.0.1/imp",
         0,
         {unexpected, attempt(1), unexpected, attempt(2), unexpected, attempt(3), noTarget}},
        {"no link", "", 0, {noTarget}},
    };
    // The scripted target of priority -5 is the last one asked.
    auto reachedLast = [](const std::string& url) {
        // The script keeps the impressions of the whole test, so a case is recognised by its
        // address. Two cases with the same link would be mixed up, and the second would stop
        // waiting too early.
        auto offered = ScriptedTargets::Script().Impressions(-5);
        return std::any_of(offered.begin(), offered.end(),
                           [&](const auto& info) { return info.impressionTrackingUrl == url; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        const std::size_t before = server.Requests().size();
        game::DisplayedAdInfo info;
        info.placementIdentifier = "default";
        info.impressionTrackingUrl = c.url;
        Service().ExecuteImpression(AdUnit::Interstitial, info);
        // A handled impression does not get to the last target, so its request is the sign to wait
        // for. The other cases make three requests or none, and their sign is the arrival at the
        // last target.
        if (c.problems.empty()) {
            Await([&] { return server.Requests().size() == before + 1; }, "the impression request");
        } else {
            Await([&] { return reachedLast(c.url); }, "the impression was passed on");
        }
        EXPECT_EQ(server.Requests().size() - before, static_cast<std::size_t>(c.requests));
        EXPECT_EQ(Problems(), c.problems);
    }
    // Checked after the later cases have run, which gave a wrongly passed-on impression time to
    // show up.
    EXPECT_FALSE(reachedLast(cases[0].url)) << "the answer of 200 handled it";
}

}  // namespace
}  // namespace crosspromo_test
