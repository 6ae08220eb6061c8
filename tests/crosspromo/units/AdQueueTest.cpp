/*
 * Checks the order in which the service hands out ads from a waterfall and which entries it skips.
 * Taking an ad and impressing it are separate steps: NextSquare only looks at whose turn it is,
 * while ImpressNext reports an impression, which moves the rotation and lets the queue fetch more
 * files. The tests steer when files arrive through the cache and the server's gate, then compare
 * the sequence of apps with the expected one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "crosspromo/ads/Banner.h"
#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/units/BannerController.h"
#include "framework/core/Core.h"
#include "framework/core/IAssetsService.h"
#include "platform/device/Device.h"
#include "tests/crosspromo/support/CrossPromoFixture.h"

namespace crosspromo_test {
namespace {

using game::AdUnit;

class AdQueueTest : public CrossPromoFixture {
protected:
    // The app of the square the service hands out now, or "none".
    std::string NextSquare() {
        // The service may have no ad ready, and "none" lets a comparison print that instead of
        // crashing on a null pointer.
        auto ad = Service().GetAd<game::EmbeddedSquare>();
        return ad ? ad->CurrentlyDisplayedAdInfo().promotedAppId : "none";
    }
    void ImpressNext() {
        auto ad = Service().GetAd<game::EmbeddedSquare>();
        ASSERT_NE(ad, nullptr);
        ad->Impress();
    }
    bool Cached(const std::string& path) {
        // Asks for the same version, 1, under which Precache stores its files.
        return framework::Core::Assets()->IsTemporaryResourceUpToDate(server.Url(path), 1);
    }
};

TEST_F(AdQueueTest, TheRotationMovesOnlyWithImpressions) {
    // Set before Start, which writes the node to the file. With 3 in advance, the whole waterfall
    // of three is prepared at once and no entry drops out of its turn for a missing file.
    promoNode["embeddedSquareConfiguration"]["adsDownloadedInAdvance"] = 3;
    Start();
    for (const char* path : {"/creative/a", "/creative/b", "/creative/c"}) {
        Precache(path);
    }
    Deliver(AdUnit::EmbeddedSquare, {Entry("com.a", "/creative/a"), Entry("com.b", "/creative/b"),
                                     Entry("com.c", "/creative/c")});
    // The fourth step expects "com.a" again, which shows that the rotation wraps after the last
    // entry.
    for (const char* app : {"com.a", "com.b", "com.c", "com.a"}) {
        EXPECT_EQ(NextSquare(), app);
        EXPECT_EQ(NextSquare(), app) << "taking an ad does not move the rotation";
        ImpressNext();
    }
    // The one hit comes from Precache itself; the queue found the file in the cache and did not
    // ask the server.
    EXPECT_EQ(server.Hits("/creative/a"), 1) << "cached files are not fetched again";
}

TEST_F(AdQueueTest, AnEntryWhoseFileArrivesLateIsHandedOutFirstWithoutMovingTheRotation) {
    Start();
    Precache("/creative/a");
    Precache("/creative/c");
    // The file of b hangs at the gate while those of a and c are in the cache already. Being
    // cached does not make c ready, as the queue has to reach it first.
    Deliver(AdUnit::EmbeddedSquare, {Entry("com.a", "/creative/a"), Entry("com.b", "/held/b"),
                                     Entry("com.c", "/creative/c")});
    // Makes sure the request for b is under way and unanswered before the first square is taken;
    // otherwise the order below would depend on timing.
    Await([&] { return server.Waiting() == 1; }, "the second video is on its way");
    EXPECT_EQ(NextSquare(), "com.a");
    ImpressNext();
    // Due now, b is not there and c was never fetched: both wait, and the rotation wraps.
    EXPECT_EQ(NextSquare(), "com.a");

    server.gate.Open();
    Await([&] { return Cached("/held/b"); }, "the second video arrived");
    EXPECT_TRUE(Service().IsAdAvailable(AdUnit::EmbeddedSquare));
    EXPECT_TRUE(Service().IsAdAvailable(AdUnit::EmbeddedSquare)) << "asking takes nobody's turn";
    EXPECT_EQ(NextSquare(), "com.b") << "the late entry comes first";
    EXPECT_EQ(NextSquare(), "com.a") << "and the rotation is where it was";
    // Moves the rotation from a to b. The entry c becomes ready through this impression and gets
    // its late turn first, after which b comes up as the regular next entry.
    ImpressNext();
    // That impression fetched c, which was waiting as well.
    EXPECT_EQ(NextSquare(), "com.c");
    EXPECT_EQ(NextSquare(), "com.b");
    EXPECT_EQ(server.Hits("/held/b"), 1);
}

TEST_F(AdQueueTest, EachBannerTakenFromOneEntryGetsItsOwnIdentifier) {
    Start();
    // The addresses carry no file extension, so the requested content types are what the ".png"
    // and ".html" endings of the local files are checked against.
    Deliver(AdUnit::Banner,
            {Entry("com.b", "/creative/b?type=image/png", "/creative/page?type=text/html")});
    Await([&] { return Service().IsAdAvailable(AdUnit::Banner); }, "the banner's files arrived");
    auto first = Service().GetAd<game::Banner>();
    auto second = Service().GetAd<game::Banner>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The layout of a random (version 4) UUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first->Identifier(), guid)) << first->Identifier();
    EXPECT_TRUE(std::regex_match(second->Identifier(), guid)) << second->Identifier();
    EXPECT_NE(first->Identifier(), second->Identifier());
    EXPECT_EQ(first->CurrentlyDisplayedAdInfo(), second->CurrentlyDisplayedAdInfo());
    EXPECT_TRUE(first->LocalHostAssetUrl().ends_with(".html")) << first->LocalHostAssetUrl();
    EXPECT_TRUE(first->LocalContentAssetUrl().ends_with(".png")) << first->LocalContentAssetUrl();
    // The cast to a reference throws if the controller is of another type, so the test fails here
    // and not through a bad pointer later.
    auto& controller =
        dynamic_cast<game::BannerController&>(Service().GetAdUnitController(AdUnit::Banner));
    // Both banners have to be found at once: taking the second must not replace the first,
    // although they show the same ad.
    EXPECT_EQ(controller.banners().Find(first->Identifier()), first);
    EXPECT_EQ(controller.banners().Find(second->Identifier()), second);
}

class FailingApps final : public device::IApps {
public:
    bool IsAppInstalled(std::string_view) override {
        throw std::runtime_error("the package manager is gone");
    }
};

TEST_F(AdQueueTest, AnInstalledAppIsNeitherFetchedNorOfferedUnlessTheDeviceCannotTell) {
    // Set before the waterfall is delivered, so the app already counts as installed when the queue
    // first looks at the entry.
    device::StandIn<device::LinuxApps>().installed = {"com.installed"};
    Start();
    Deliver(AdUnit::EmbeddedSquare,
            {Entry("com.installed", "/creative/installed"), Entry("com.other", "/creative/other")});
    Await([&] { return Service().IsAdAvailable(AdUnit::EmbeddedSquare); }, "the video arrived");
    // Three rounds are more than the two entries, so the installed app would have had its turn if
    // it were still in the rotation.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NextSquare(), "com.other");
        ImpressNext();
    }
    EXPECT_EQ(server.Hits("/creative/installed"), 0);

    // From here on the question whether an app is installed throws. The entry is then treated like
    // that of an app that is not installed.
    device::Device::Current().Install(std::make_unique<FailingApps>());
    // The impression makes the queue look at its entries again, and this time the file skipped so
    // far is fetched.
    ImpressNext();
    Await([&] { return Cached("/creative/installed"); }, "the first video arrived");
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        shown.push_back(NextSquare());
        ImpressNext();
    }
    // The formerly skipped entry comes first because its file arrived late; the regular rotation
    // follows with "com.other".
    EXPECT_EQ(shown, (std::vector<std::string>{"com.installed", "com.other"}));
}

TEST_F(AdQueueTest, AnEntryWithoutACreativeIsLeftOutAndTheRestOfTheWaterfallIsSet) {
    Start();
    game::WaterfallEntry broken = Entry("com.broken", "/creative/broken");
    // Replaces the whole map, so the "video" creative that Entry put there is gone and an "image"
    // that this ad unit does not use remains.
    broken.contentAssetsUrl = {{"image", server.Url("/creative/broken")}};
    Deliver(AdUnit::EmbeddedSquare, {broken, Entry("com.good", "/creative/good")});
    Await([&] { return Service().IsAdAvailable(AdUnit::EmbeddedSquare); }, "the video arrived");
    EXPECT_EQ(NextSquare(), "com.good");
    // Moves the rotation on by one. Coming back to the same app shows that the good entry is alone
    // in the queue.
    ImpressNext();
    EXPECT_EQ(NextSquare(), "com.good") << "the entry is not in the queue at all";
    EXPECT_EQ(Problems(), std::vector<std::string>{
                              "[CP] Waterfall entry 'com.broken' for EmbeddedSquare has no "
                              "creative under \"video\" and is left out."});
}

}  // namespace
}  // namespace crosspromo_test
