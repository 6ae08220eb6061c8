/*
 * Checks how creative files are shared, limited, reordered and given up on, counting requests at a
 * local server. Tests either deliver waterfalls to an ad unit or queue files directly on the
 * download manager. Requests for paths under /held/ stay open until server.gate is opened, which
 * freezes the downloads in a known state so that the queue can be examined or changed. Await then
 * lets the work proceed until a condition holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crosspromo/ads/Banner.h"
#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/ads/Rewarded.h"
#include "crosspromo/downloads/AssetsDownloadManager.h"
#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;

class AssetsDownloadManagerTest : public CrossPromoFixture {
protected:
    game::AssetsDownloadManager& Downloads() { return Service().AssetsDownloadManager(); }
    // Makes an ad element outside any waterfall, so a test can queue its file by hand and watch
    // LocalContentAssetUrl fill in.
    std::shared_ptr<game::AdData> Element(const std::string& app, const std::string& path) {
        return std::make_shared<game::AdData>(Entry(app, path));
    }
};

TEST_F(AssetsDownloadManagerTest, ACreativeSharedByEntriesOfSeveralUnitsIsFetchedOnce) {
    Start();
    Deliver(AdUnit::EmbeddedSquare, {Entry("com.a", "/held/shared")});
    Deliver(AdUnit::Rewarded, {Entry("com.a", "/held/shared", "/creative/page?type=text/html")});
    // Both units have asked for the video by now and the gate is still closed, so the second
    // request must join a download in progress rather than find a finished file.
    Await([&] { return server.Waiting() == 1; }, "the shared video is on its way");
    server.gate.Open();
    Await([&] { return Service().IsAdAvailable(AdUnit::Rewarded); }, "the rewarded ad is ready");
    auto square = Service().GetAd<game::EmbeddedSquare>();
    auto rewarded = Service().GetAd<game::Rewarded>();
    ASSERT_NE(square, nullptr);
    ASSERT_NE(rewarded, nullptr);
    // Equal local paths show that both ads were given the same file, not two copies.
    EXPECT_EQ(square->AssetUrl(), rewarded->LocalContentAssetUrl());

    // Files that are there already are written into a later entry at once.
    Deliver(AdUnit::Banner, {Entry("com.a", "/held/shared", "/creative/page?type=text/html")});
    // There is no Await after the delivery: the banner's video and page are both on disk, so the
    // ad has to be ready immediately.
    EXPECT_NE(Service().GetAd<game::Banner>(), nullptr);
    EXPECT_EQ(server.Hits("/held/shared"), 1);
    EXPECT_EQ(server.Hits("/creative/page"), 1);
}

TEST_F(AssetsDownloadManagerTest, AtMostThreeRunAtOnceAndStoppingDropsOnlyTheWaitingOnes) {
    // The first pass lets the queue drain, the second empties it while entries four and five wait.
    for (bool stopWhileWaiting : {false, true}) {
        SCOPED_TRACE(stopWhileWaiting ? "stopped while two wait" : "left to run");
        Start();
        // One entry per placement, so every placement fetches its first video at once.
        std::vector<game::WaterfallEntry> entries;
        for (int i = 1; i <= 5; ++i) {
            // The pass number is part of the path, /held/0-1 and then /held/1-1, so the second
            // pass cannot reuse files from the first and its hits are counted separately.
            entries.push_back(
                Entry("com.app" + std::to_string(i),
                      "/held/" + std::to_string(stopWhileWaiting) + "-" + std::to_string(i), {},
                      "p" + std::to_string(i)));
        }
        Deliver(AdUnit::EmbeddedSquare, entries);
        Await([&] { return server.Waiting() == 3; }, "three downloads run");
        for (int i = 4; i <= 5; ++i) {
            // Entries four and five sit at indices 3 and 4. The queue is asked by creationId,
            // which is the address of the entry's video.
            EXPECT_TRUE(Downloads().IsQueued(entries[i - 1].creationId)) << i;
        }
        if (stopWhileWaiting) {
            Downloads().StopAllDownloads();
        }
        server.gate.Open();
        // Stopping must not cancel the three downloads in progress, so these entries fill in both
        // passes.
        for (int i = 1; i <= 3; ++i) {
            Await(
                [&] {
                    return Service().IsAdAvailable(AdUnit::EmbeddedSquare, "p" + std::to_string(i));
                },
                "a running download filled its entry");
        }
        if (stopWhileWaiting) {
            EXPECT_FALSE(Downloads().IsQueued(entries[3].creationId));
            EXPECT_FALSE(Service().IsAdAvailable(AdUnit::EmbeddedSquare, "p4"));
            // The leading 1 is the stopping pass; no request for its fourth or fifth video may
            // have reached the server.
            EXPECT_EQ(server.Hits("/held/1-4"), 0);
            EXPECT_EQ(server.Hits("/held/1-5"), 0);
        } else {
            // The fifth download can start only after a slot is freed, so its arrival shows that
            // completions pull in waiting files.
            Await([&] { return Service().IsAdAvailable(AdUnit::EmbeddedSquare, "p5"); },
                  "each completion started a waiting one");
        }
        // This is the peak and not the current number, so it also catches a fourth download that
        // ran only briefly.
        EXPECT_EQ(server.MostWaiting(), 3);
        // The next pass starts the framework anew. The gate must be closed again too, or its
        // requests would pass straight through and three might never be seen waiting.
        framework::Core::Deinitialize();
        framework::Core::Reset();
        std::lock_guard lock(server.gate.mutex);
        server.gate.open = false;
    }
}

TEST_F(AssetsDownloadManagerTest, AFileAskedForAgainWhileWaitingMovesForward) {
    // Set before Start, which brings the service up with it. With a single slot, the order of
    // requests at the server is the order in which the queue hands files out.
    promoNode["maximumConcurrentDownloads"] = 1;
    Start();
    auto first = Element("com.first", "/held/first");
    Downloads().QueueAssetDownload(first->remoteContentAssetUrl, true, first, 2);
    Await([&] { return server.Waiting() == 1; }, "the first file holds the only slot");
    std::vector<std::shared_ptr<game::AdData>> waiting;
    for (const char* name : {"x", "y", "z"}) {
        waiting.push_back(Element(std::string("com.") + name, std::string("/creative/") + name));
        Downloads().QueueAssetDownload(waiting.back()->remoteContentAssetUrl, true, waiting.back(),
                                       2);
    }
    // y: 2 -> 1; z: 2 -> 1 -> 0.5, ahead of y; x stays at 2.
    auto again = Element("com.again", "/creative/y");
    // A different element asks for the same file, so this checks two things: the file moves
    // forward, and both elements get its path at the end.
    Downloads().QueueAssetDownload(again->remoteContentAssetUrl, true, again, 2);
    for (int i = 0; i < 2; ++i) {
        Downloads().QueueAssetDownload(waiting[2]->remoteContentAssetUrl, true, waiting[2], 2);
    }
    server.gate.Open();
    // x keeps the largest number and is therefore fetched last; once it is there, the other files
    // have been dealt with.
    Await([&] { return !waiting[0]->LocalContentAssetUrl().empty(); }, "the last file arrived");
    std::vector<std::string> order = server.Requests();
    EXPECT_EQ(order, (std::vector<std::string>{"/held/first", "/creative/z", "/creative/y",
                                               "/creative/x"}));
    EXPECT_EQ(again->LocalContentAssetUrl(), waiting[1]->LocalContentAssetUrl());
}

TEST_F(AssetsDownloadManagerTest, AFileThatFailedIsNeverFetchedAgainAndHoldsUpNoOtherEntry) {
    Start();
    // An impression that nobody handles adds a message of its own, and Problems() must contain the
    // failed download alone.
    ScriptedTargets::Script().Set(-5, ScriptedTargets::Answer::Handle);
    Deliver(AdUnit::EmbeddedSquare,
            {Entry("com.dead", "/missing/dead"), Entry("com.alive", "/creative/alive")});
    const std::string failed = "[CP] Could not download asset " + server.Url("/missing/dead");
    Await([&] { return !Problems().empty(); }, "the download failed");
    EXPECT_EQ(Problems(), std::vector<std::string>{failed});
    // The failure alone does not make the unit move on to the second entry; that takes the
    // impression below.
    EXPECT_FALSE(Service().IsAdAvailable(AdUnit::EmbeddedSquare));

    // The next impression's prefetch passes over the dead file to the next entry.
    game::DisplayedAdInfo shown;
    shown.placementIdentifier = "default";
    // GetAd has nothing to offer yet, so the impression is made by hand, with just the placement
    // filled in.
    Service().ExecuteImpression(AdUnit::EmbeddedSquare, shown);
    Await([&] { return Service().IsAdAvailable(AdUnit::EmbeddedSquare); }, "the second video");
    // Three turns are more than the two entries, so the rotation would come round to the dead one
    // if it were not passed over.
    for (int i = 0; i < 3; ++i) {
        auto ad = Service().GetAd<game::EmbeddedSquare>();
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->CurrentlyDisplayedAdInfo().promotedAppId, "com.alive");
        ad->Impress();
    }
    auto late = Element("com.dead", "/missing/dead");
    // A new element does not give the file a second chance: the request is refused at once, and
    // the frames that follow would bring out a stray download or a repeated message.
    EXPECT_FALSE(Downloads().QueueAssetDownload(late->remoteContentAssetUrl, true, late, 2));
    RunFrames(2);
    EXPECT_EQ(server.Hits("/missing/dead"), 1);
    EXPECT_EQ(Problems(), std::vector<std::string>{failed});
}

}  // namespace
}  // namespace crosspromo_test
