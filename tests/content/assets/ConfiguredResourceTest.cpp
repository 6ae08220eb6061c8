/*
 * Checks how resources listed in the assets node are chosen, downloaded, cached, cancelled and
 * found again after a start. The fixture writes the resource list before the service starts, and
 * the tests then drive the service through Assets() and Service() while Await runs frames until a
 * request ends. What happened is read from three places: the files under AssetBundles, the hit
 * counts of the test server, and the messages captured from the console. Files that the start
 * itself should see are written before Start(), while files meant for a later request are written
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/diagnostics/FrameworkException.h"
#include "tests/content/assets/AssetsFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace content::assets_test {
namespace {

namespace fs = std::filesystem;
using framework::AssetRequestState;
using FileRequest = std::shared_ptr<framework::IAssetFileDownloadRequest>;

// Builds the text of a side file for data stored without an extension, which is how configured
// variants lie in the cache. Meta(2) marks the data beside it as version 2.
std::string Meta(std::uint32_t version) {
    return nlohmann::json{{"fileVersion", version}, {"mimeType", ""}, {"fileExtension", ""}}.dump();
}

class ConfiguredResourceTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The order of the variants matters: "hd" stands before "sd", and the default-variant test
        // relies on it. One server path starts with a slash and the other does not. "shipped"
        // carries version 1 and "bundled" version 3 against a required 2, so the first falls short
        // and the second exceeds it.
        assetsNode["resources"] = nlohmann::json::parse(R"([
          {"identifier": "cars", "variants": [
            {"identifier": "hd", "resourceName": "cars_hd", "requiredVersion": 2,
             "serverRelativePath": "/bundle/cars_hd"},
            {"identifier": "sd", "resourceName": "cars_sd", "serverRelativePath": "bundle/cars_sd"}]},
          {"identifier": "logo", "defaultVariant": {"serverRelativePath": "image/png"}},
          {"identifier": "intro", "defaultVariant": {"serverRelativePath": "gated/intro"}},
          {"identifier": "shipped", "defaultVariant": {"serverRelativePath": "image/jpeg",
            "streamingAssetsPath": "shipped.png", "versionInStreamingAssets": 1,
            "requiredVersion": 2}},
          {"identifier": "bundled", "defaultVariant": {"serverRelativePath": "image/jpeg",
            "streamingAssetsPath": "bundled.png", "versionInStreamingAssets": 3,
            "requiredVersion": 2}},
          {"identifier": "mirrored", "defaultVariant": {"serverRelativePath": "png"}}
        ])");
        // Index 5 is "mirrored", counting from "cars" at 0, so an entry inserted before it must
        // move this index too. The address is filled in here because it comes from the running
        // test server; joined with the path "png" it leads to /image/png.
        assetsNode["resources"][5]["defaultVariant"]["customServerConfig"]["url"] =
            server.Url("/image/");
    }

    // Downloads a variant through the service and runs frames until it ended.
    FileRequest Download(const std::string& resource, const std::string& variant = {}) {
        // The callback writes to this local by reference, so the method must not return before the
        // callback has run. The same callback serves success and failure, which leaves the verdict
        // to the caller.
        FileRequest result;
        auto done = [&](const FileRequest& request) { result = request; };
        // An empty variant name selects the overload without one, which falls back to the default
        // variant. That suits entries with a "defaultVariant"; "cars" needs a name here.
        FileRequest returned = variant.empty()
                                   ? Assets().DownloadResource(resource, {}, done, done)
                                   : Assets().DownloadResource(resource, variant, {}, done, done);
        // A request served from the cache has already called back by now, and the wait then ends
        // at once.
        Await([&] { return result != nullptr; });
        EXPECT_EQ(result, returned);
        return result;
    }
};

// Choosing a variant has three paths: the resource's own default variant, an explicit name, and
// the list of default variant names matched against the resource's variants.
TEST_F(ConfiguredResourceTest, VariantsAreChosenByIdentifierOrByTheDefaultVariants) {
    Start();
    AssetsService& service = Service();
    AssetsResource& cars = service.FindResource("cars");
    // Comparing addresses shows that the service hands out the configured object itself and not a
    // copy.
    EXPECT_EQ(&service.GetVariant(service.FindResource("logo")),
              &service.FindResource("logo").defaultVariant);
    EXPECT_EQ(service.GetVariant(cars, "sd").identifier, "sd");

    struct Case {
        std::vector<std::string> defaults;
        const char* chosen;  // null: none matches
    };
    // With defaults "sd" then "hd", the search walks the variants of "cars", meets "hd" first and
    // takes it. "uhd" is unknown to "cars" and is passed over, so it spoils nothing when "sd" is
    // also listed but leaves no match when alone.
    const Case cases[] = {
        {{"sd"}, "sd"},
        {{"sd", "hd"}, "hd"},  // the resource's order decides, not the
                               // defaults'
        {{"uhd", "sd"}, "sd"},
        {{"uhd"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        // Defaults are added to a list, so each case needs a fresh start; otherwise "sd" from the
        // first case would still be there for {"uhd"}. The service is also fetched again from here
        // on, instead of through the reference taken before the relaunch.
        Relaunch(0);
        for (const std::string& variant : c.defaults) {
            Assets().AddDefaultVariant(variant);
        }
        EXPECT_EQ(Assets().GetDefaultVariants(), c.defaults);
        AssetsResource& resource = Service().FindResource("cars");
        if (c.chosen != nullptr) {
            EXPECT_EQ(Service().GetVariant(resource).identifier, c.chosen);
            continue;
        }
        // The failure is recorded after the call, so it is reached only when nothing was thrown.
        try {
            Service().GetVariant(resource);
            ADD_FAILURE() << "no default variant matches";
        } catch (const framework::ArgumentException& error) {
            EXPECT_EQ(error.Message(),
                      "Resource with identifier \"cars\" contains at least one variant. None from "
                      "default variants were found. Use GetVariant with variantName instead.");
        }
    }

    // Turns a thrown ArgumentException into its message. A call that returns normally yields "no
    // error", which matches none of the expected texts, so a missing exception fails the
    // comparison.
    auto message = [&](auto&& call) {
        try {
            call();
        } catch (const framework::ArgumentException& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { Service().FindResource("boats"); }),
              "Could not find resource named \"boats\" in Assets config.");
    EXPECT_EQ(message([&] { Assets().IsResourceUpToDate("cars", "uhd"); }),
              "Variant with identifier \"uhd\" does not exist in \"cars\" resource.");

    // The changed address takes effect through the relaunch. Both the plain download and the
    // texture load must then refuse by throwing, before the variant is marked as downloading; a
    // mark left behind would block later requests for "logo".
    assetsNode["serverConfig"]["url"] = "";
    Relaunch(0);
    EXPECT_EQ(message([&] { Assets().DownloadResource("logo"); }), "Server url cannot be empty.");
    EXPECT_EQ(message([&] { Assets().LoadTexture("logo"); }), "Server url cannot be empty.");
    EXPECT_FALSE(Assets().IsDownloadingResource("logo")) << "a refusal claims nothing";
}

// Follows one variant through its whole life in the cache: download, reuse and deletion.
TEST_F(ConfiguredResourceTest, ADownloadedVariantIsCachedUnderItsPathWithItsVersion) {
    Start();
    FileRequest request = Download("cars", "hd");
    ASSERT_TRUE(request->IsSuccessful()) << request->Error();
    // The cache path is made of the resource and variant identifiers, "cars/hd", and not of the
    // server path "bundle/cars_hd".
    EXPECT_EQ(request->DestinationPath(), Persistent("AssetBundles/cars/hd").string());
    EXPECT_EQ(FilesBelow(Persistent("AssetBundles")),
              (std::vector<std::string>{"cars/hd", "cars/hd.meta"}));
    // The recorded version is the variant's requiredVersion, 2, which is what makes the freshness
    // checks below succeed.
    EXPECT_EQ(
        nlohmann::json::parse(ReadFile(Persistent("AssetBundles/cars/hd.meta")))["fileVersion"], 2);
    EXPECT_TRUE(Assets().IsResourceUpToDate("cars", "hd"));
    EXPECT_TRUE(Assets().IsBundleUpToDate("cars", "hd"));
    EXPECT_EQ(Assets().GetCachedResourcePath("cars", "hd"), request->DestinationPath());

    FileRequest again = Download("cars", "hd");
    EXPECT_TRUE(again->IsSuccessful());
    EXPECT_EQ(server.Hits("/bundle/cars_hd"), 1) << "served from the cache";

    // The variant's own server replaces the node's.
    ASSERT_TRUE(Download("mirrored")->IsSuccessful());
    // The path "png" alone would be asked for as /png on the node's server, so a hit on /image/png
    // proves that the variant's own address was used.
    EXPECT_EQ(server.Hits("/image/png"), 1);

    Assets().DeleteCachedBundle("cars", "hd");
    EXPECT_FALSE(fs::exists(Persistent("AssetBundles/cars"))) << "emptied folders go too";
    EXPECT_FALSE(Assets().IsResourceUpToDate("cars", "hd"));
}

// "intro" lies behind the server's gate, so its download stays open for as long as the test needs
// to send competing requests.
TEST_F(ConfiguredResourceTest, AVariantDownloadsOnceAtATime) {
    Start();
    support::ConsoleCapture console;
    std::vector<int> refusals;
    // Collects status codes rather than a flag, so that a refusal reported twice would show as a
    // second element.
    auto refused = [&](const FileRequest& request) { refusals.push_back(request->StatusCode()); };
    FileRequest running;
    Assets().DownloadResource("intro", framework::IAssetsService::ProgressCallback{},
                              [&](const FileRequest& r) { running = r; });
    ASSERT_TRUE(Assets().IsDownloadingResource("intro"));
    std::shared_ptr<framework::IAssetRequest> current = Assets().GetCurrentDownloadRequest("intro");
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->State(), AssetRequestState::Downloading);

    // The callback type is spelled out because a bare {} would fit the overload taking a variant
    // name just as well.
    Assets().DownloadResource("intro", framework::IAssetsService::ProgressCallback{}, {}, refused);
    EXPECT_EQ(refusals, std::vector<int>{402}) << "refused at once";
    // A load needs the file too, so it competes for the same variant and meets the same refusal.
    // It is returned as a finished request with status 402, not thrown as an exception.
    std::shared_ptr<framework::ITextureRequest> load = Assets().LoadTexture("intro");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->StatusCode(), 402);
    EXPECT_EQ(load->Error(),
              "Another request is already downloading the resource variant. Check if any request "
              "is downloading the variant before starting the download. ");

    // Opened after the refusals were checked; earlier, the first download could have ended and
    // there would be nothing to collide with.
    server.gate.Open();
    Await([&] { return running != nullptr; });
    EXPECT_TRUE(running->IsSuccessful());
    // The request handed out while the download ran must reach the same end as the one given to
    // the callback.
    EXPECT_TRUE(current->IsDone());
    EXPECT_TRUE(current->IsSuccessful());
    EXPECT_FALSE(Assets().IsDownloadingResource("intro"));
    EXPECT_EQ(server.Hits("/gated/intro"), 1);
}

// Cancelling is tried in four situations: with no request, while downloading, while loading, and
// after the end.
TEST_F(ConfiguredResourceTest, CancelEndsOnlyADownloadingRequest) {
    Start();
    support::ConsoleCapture console;
    Assets().CancelDownload("intro");
    EXPECT_EQ(Problems(console),
              std::vector<std::string>{"There is no asset download request being active for the "
                                       "resource: intro."});

    // Downloading: ends at once as closed by the client; what the stopped download reports
    // afterwards changes nothing.
    int finished = 0;
    // The counter must end at 1: cancelling finishes the request, and the later end of the inner
    // download must not finish it again.
    auto request = Assets().LoadTexture("intro", [&](framework::ITextureRequest&) { ++finished; });
    ASSERT_EQ(request->State(), AssetRequestState::Downloading);
    Assets().CancelDownload("intro");
    // No frame has run since the cancel, so the request must have been finished inside that call.
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->IsSuccessful());
    EXPECT_EQ(request->StatusCode(), 499);
    EXPECT_EQ(request->Error(), "Client closed the request.");
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->State(), AssetRequestState::Idle);
    EXPECT_FALSE(Assets().IsDownloadingResource("intro")) << "the variant is free again";
    // The public interface does not show the inner file download, so the test reaches it through
    // the concrete type. The gate stays closed in this test, so the inner download ends by being
    // stopped, with 401, while the outer request keeps its 499.
    auto* texture = dynamic_cast<AssetRequest*>(request.get());
    Await([&] { return texture->FileDownloadRequest->IsDone(); });
    // Gives a late report from the stopped download the chance to reach the request before the
    // values are compared.
    RunFrames(2);
    EXPECT_EQ(texture->FileDownloadRequest->StatusCode(), 401);
    EXPECT_EQ(request->StatusCode(), 499);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(FilesBelow(Persistent("AssetBundles")), std::vector<std::string>{});

    // Loading and done: only a warning.
    WriteFile(Persistent("AssetBundles/cars/sd"), BundleBytes("cars_sd"));
    // "sd" names no required version and version 1 satisfies it, so the bundle goes straight to
    // Loading without a download.
    WriteFile(Persistent("AssetBundles/cars/sd.meta"), Meta(1));
    auto bundle = Assets().LoadBundle("cars", "sd");
    ASSERT_EQ(bundle->State(), AssetRequestState::Loading);
    // Drops the message of the first cancel, so the comparison below covers just the two cancels
    // that follow.
    console.clear();
    bundle->CancelDownload();
    Await([&] { return bundle->IsDone(); });
    EXPECT_TRUE(bundle->IsSuccessful());
    bundle->CancelDownload();
    // One warning comes from the cancel during loading and one from the cancel after the end,
    // hence two equal entries.
    EXPECT_EQ(Problems(console),
              std::vector<std::string>(
                  2, "Cannot cancel request which is currently not downloading file."));
    EXPECT_EQ(bundle->StatusCode(), 0);
}

// A cached variant counts as fresh when its data exists and its side file gives a version at least
// as high as the required one.
TEST_F(ConfiguredResourceTest, FreshnessComesFromTheSideFile) {
    Start();
    struct Case {
        const char* what;
        const char* meta;  // null: no side file
        bool data;
        bool upToDate;
        const char* warning;  // null: none
    };
    // "logo" has no requiredVersion and is treated as needing version 1, so 2, 1 and 0 lie above,
    // at and below it.
    const std::string higher = Meta(2);
    const std::string equal = Meta(1);
    const std::string lower = Meta(0);
    // Either file alone is not enough. A damaged side file gives no version, so the data beside it
    // is treated as stale and a warning is logged; an absent side file is stale without a warning.
    const Case cases[] = {
        {"nothing cached", nullptr, false, false, nullptr},
        {"same version", equal.c_str(), true, true, nullptr},
        {"higher version", higher.c_str(), true, true,
         "Cached resource 'AssetBundles/logo' version is higher than required. It can cause "
         "unexpected error in future updates."},
        {"lower version", lower.c_str(), true, false, nullptr},
        {"side file alone", equal.c_str(), false, false, nullptr},
        {"data alone", nullptr, true, false, nullptr},
        {"damaged side file", "{\"fileVersion\": ", true, false,
         "Checking version of file AssetBundles/logo, but it does not exist!"},
    };
    for (const Case& c : cases) {
        // Clears the files of the previous case; "data alone" would otherwise find the side file
        // of the case before it.
        fs::remove_all(Persistent("AssetBundles"));
        if (c.meta != nullptr) {
            WriteFile(Persistent("AssetBundles/logo.meta"), c.meta);
        }
        if (c.data) {
            WriteFile(Persistent("AssetBundles/logo"), "logo");
        }
        support::ConsoleCapture console;
        EXPECT_EQ(Assets().IsResourceUpToDate("logo"), c.upToDate) << c.what;
        std::vector<std::string> warnings;
        if (c.warning != nullptr) {
            warnings.push_back(c.warning);
        }
        EXPECT_EQ(Problems(console), warnings) << c.what;
    }
}

// A copy shipped with the application replaces the download when its version reaches the required
// one. Both resources name the same server path, so one hit counter covers both.
TEST_F(ConfiguredResourceTest, AShippedCopyServesOnlyWhenItsVersionSuffices) {
    WriteFile(StreamingAssets() / "shipped.png", PngBytes(1, 1, 0xFF0000FF));
    WriteFile(StreamingAssets() / "bundled.png", PngBytes(1, 1, 0x0000FFFF));
    Start();
    EXPECT_FALSE(Assets().IsResourceUpToDate("shipped"));
    EXPECT_TRUE(Assets().IsResourceUpToDate("bundled"));

    auto shipped = Assets().LoadTexture("shipped");
    Await([&] { return shipped->IsDone(); });
    ASSERT_TRUE(shipped->IsSuccessful()) << shipped->Error();
    EXPECT_EQ(server.Hits("/image/jpeg"), 1) << "version 1 is below the required 2";
    // The shipped picture is 1 pixel wide and the one on the server 8, so the width tells which of
    // them was loaded.
    EXPECT_EQ(shipped->LoadedTexture()->width(), 8);

    support::ConsoleCapture console;
    auto bundled = Assets().LoadTexture("bundled");
    EXPECT_TRUE(bundled->IsDone()) << "a texture from the shipped files loads at once";
    ASSERT_TRUE(bundled->IsSuccessful()) << bundled->Error();
    EXPECT_EQ(bundled->LoadedTexture()->pixels().At(0, 0), engine::Color::blue());
    // Still the single hit made for "shipped", so "bundled" asked the server for nothing.
    EXPECT_EQ(server.Hits("/image/jpeg"), 1);
    EXPECT_EQ(
        Problems(console),
        std::vector<std::string>{"Resource \"bundled\" version in streaming assets is higher than "
                                 "required. It can cause unexpected error in future updates."});
}

TEST_F(ConfiguredResourceTest, TheStartKeepsOnlyConfiguredVariantsAndFindsFormerLocations) {
    // No resource is called "boats", so the start must delete its files although data and side
    // file are complete; "logo" is configured and stays.
    WriteFile(Persistent("AssetBundles/boats/big"), "old");
    WriteFile(Persistent("AssetBundles/boats/big.meta"), Meta(1));
    WriteFile(Persistent("AssetBundles/logo"), "logo");
    WriteFile(Persistent("AssetBundles/logo.meta"), Meta(1));
    Start();
    EXPECT_EQ(FilesBelow(Persistent("AssetBundles")),
              (std::vector<std::string>{"logo", "logo.meta"}));
    EXPECT_FALSE(fs::exists(Persistent("AssetBundles/boats")));

    // A copy at the server path, where earlier versions kept it, is moved and used.
    WriteFile(Persistent("AssetBundles/bundle/cars_hd"), BundleBytes("cars_hd"));
    // Written after the start, so it is the load request that has to find and move the pair.
    // Version 2 meets what "hd" requires; a lower one would lead to a download and a server hit.
    WriteFile(Persistent("AssetBundles/bundle/cars_hd.meta"), Meta(2));
    auto request = Assets().LoadBundle("cars", "hd");
    Await([&] { return request->IsDone(); });
    ASSERT_TRUE(request->IsSuccessful()) << request->Error();
    EXPECT_EQ(server.Hits("/bundle/cars_hd"), 0);
    EXPECT_TRUE(fs::exists(Persistent("AssetBundles/cars/hd")));
    EXPECT_TRUE(fs::exists(Persistent("AssetBundles/cars/hd.meta")));
    EXPECT_FALSE(fs::exists(Persistent("AssetBundles/bundle/cars_hd")));
    // Loaded bundles are registered by name across the process, and one left loaded would block a
    // later load of "cars_hd".
    request->Bundle()->Unload();
}

}  // namespace
}  // namespace content::assets_test
