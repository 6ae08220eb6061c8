/*
 * Puts the service under load from four threads that fetch ads, impress them and click, while the
 * main thread keeps the framework going. Atomic counters collect what the threads did, and the
 * main thread compares them with the calls recorded by the scripted targets. Failures are counted
 * on the threads and asserted after they have been joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "crosspromo/ads/AdBase.h"
#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;
using namespace std::chrono_literals;

class CrossPromoConcurrencyTest : public CrossPromoFixture {};

// The native web views call in on threads of their own while the game calls on the main thread.
TEST_F(CrossPromoConcurrencyTest, AdsImpressionsAndClicksFromSeveralThreadsAtOnce) {
    // These files are on disk before the waterfalls arrive. The videos of com.s3 and com.s4 are
    // left out on purpose, so that they have to be downloaded during the run.
    const std::vector<std::string> cached = {"/creative/s1", "/creative/s2", "/creative/b1",
                                             "/creative/page?type=text/html", "/creative/i1"};
    Start();
    for (const std::string& path : cached) {
        Precache(path);
    }
    // Every impression stops at the first scripted target, so none leaves the device.
    ScriptedTargets::Script().Set(30, ScriptedTargets::Answer::Handle);
    // The squares' later videos are fetched by the prefetch of impressions made on the threads.
    Deliver(AdUnit::EmbeddedSquare,
            {Entry("com.s1", "/creative/s1"), Entry("com.s2", "/creative/s2"),
             Entry("com.s3", "/creative/s3"), Entry("com.s4", "/creative/s4")});
    Deliver(AdUnit::Banner, {Entry("com.b1", "/creative/b1", "/creative/page?type=text/html")});
    Deliver(AdUnit::Interstitial,
            {Entry("com.i1", "/creative/i1", "/creative/page?type=text/html")});
    Await([&] { return Service().IsAdAvailable(AdUnit::Interstitial); }, "the ads are ready");

    // Holds each app delivered above; an ad with another identifier, such as one read while it was
    // being changed, counts as a stranger.
    const std::set<std::string> apps = {"com.s1", "com.s2", "com.s3", "com.s4", "com.b1", "com.i1"};
    constexpr int kThreads = 4;
    constexpr int kRounds = 150;
    std::atomic<int> impressions{0};
    std::atomic<int> clicks{0};
    std::atomic<int> clicksDone{0};
    std::atomic<int> strangers{0};
    std::atomic<int> finished{0};
    game::CrossPromoService& service = Service();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread's number is copied because the loop goes on changing t. The rest is taken by
        // reference, which holds because the threads are joined before these variables go away.
        threads.emplace_back([&, t] {
            const AdUnit units[] = {AdUnit::EmbeddedSquare, AdUnit::Banner, AdUnit::Interstitial};
            for (int round = 0; round < kRounds; ++round) {
                // In one round threads 0, 1 and 2 use different units and thread 3 shares thread
                // 0's; in round 1 thread 0 moves on to the banner.
                AdUnit unit = units[(t + round) % 3];
                service.IsAdAvailable(unit);
                auto ad = std::dynamic_pointer_cast<game::AdBase>(service.GetAd(unit));
                if (!ad) {
                    continue;
                }
                if (!apps.contains(ad->CurrentlyDisplayedAdInfo().promotedAppId)) {
                    ++strangers;
                }
                ad->Impress();
                ++impressions;
                if (round % 10 == 0) {
                    // Counted before the call, so clicksDone can never run ahead of clicks.
                    ++clicks;
                    // No links: every click target passes it on.
                    game::DisplayedAdInfo bare;
                    bare.placementIdentifier = "default";
                    service.ExecuteClickAsync(unit, bare, [&] { ++clicksDone; });
                }
            }
            ++finished;
        });
    }
    // Requiring finished first keeps totals that happen to match in mid-run from ending the wait.
    // The joins come afterwards, so the main thread is not blocked while the threads still work.
    const bool settled = RunUntil(
        [&] {
            return finished == kThreads &&
                   ScriptedTargets::Script().Calls().size() ==
                       static_cast<std::size_t>(impressions.load()) &&
                   clicksDone == clicks;
        },
        20s);
    // Joined before the assertion, because ASSERT_TRUE returns from the test on failure and
    // destroying a joinable thread ends the process.
    for (auto& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(settled) << "impressions seen: " << ScriptedTargets::Script().Calls().size()
                         << " of " << impressions << ", clicks done: " << clicksDone << " of "
                         << clicks;
    EXPECT_EQ(strangers, 0);
    // Rounds without an ad are skipped, so this demands more than 300 impressions out of 600
    // rounds; otherwise the test could pass with hardly any load.
    EXPECT_GT(impressions, kThreads * kRounds / 2);
    for (const char* path : {"/creative/s3", "/creative/s4", "/creative/b1"}) {
        // Prefetches from several threads may want the same video at once and must share one
        // request. Zero is accepted too.
        EXPECT_LE(server.Hits(path), 1) << path;
    }
}

}  // namespace
}  // namespace crosspromo_test
