/*
 * Pins down the pure rules that turn URLs, variants and content types into cache paths, and
 * downloader codes into asset codes, using tables of inputs and exact results. No engine, server
 * or file is involved. The hashes and paths name files that stay on disk between runs, so a
 * changed result would mean that existing cache entries are no longer found under their names.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/assets/AssetFileDownloadRequest.h"
#include "content/assets/AssetsRequestStatusCode.h"
#include "content/assets/CachePaths.h"
#include "framework/diagnostics/FrameworkException.h"

namespace content {
namespace {

TEST(CachePathsTest, StableHashOfKnownTexts) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    // The results are signed 32-bit values and may be negative. The last text is built with an
    // explicit length, because a plain literal would already end at its zero byte.
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"abc", 1099313834},
        {"http://cdn.example.com/ads/video.mp4", -2072587462},
        {"http://cdn.example.com/ads/video.mp4?v=2", 1992291824},
        {"Z\xC3\xBCrich \xE2\x82\xAC", -1960168078},  // two-byte and three-byte characters
        {"\xF0\x9F\x98\x80", 1126268081},             // a surrogate pair
        {std::string("a\0b", 3), 372029373},          // a zero unit ends the text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CachePaths::StableHash(c.text), c.hash) << c.text;
    }
}

TEST(CachePathsTest, TemporaryFilesAreNamedAfterTheUrlAndItsHash) {
    struct Case {
        std::string url;
        std::string path;
    };
    // Longer than the limit on names taken from URLs, so the matching case below shows the cut.
    const std::string longName(300, 'n');
    // The name is what follows the last separator, up to its last dot, then an underscore and the
    // hash without its sign: video.mp4 hashes to -2072587462 and gives video_2072587462. For ".."
    // the cut at the last dot leaves a single dot. The tab in the last case becomes an underscore,
    // and an empty URL leaves only the underscore and the hash.
    const Case cases[] = {
        {"http://cdn.example.com/ads/video.mp4", "Temp/video_2072587462"},
        {"http://cdn.example.com/ads/video.mp4?v=2", "Temp/video_1992291824"},
        // The file-name rule cuts at the last dot, even inside the query.
        {"http://h/clip.v1.mp4?s=1.5", "Temp/clip.v1.mp4?s=1_1877529108"},
        {"", "Temp/_371857150"},
        // Cut at either separator, so no name climbs out of the folder.
        {"http://h/a\\..\\..\\evil.png", "Temp/evil_1690203967"},
        {"http://h/..", "Temp/._204630101"},
        {"http://h/" + longName + ".png",
         "Temp/" + std::string(CachePaths::MaxNameFromUrlBytes, 'n') + "_1580857486"},
        {"http://h/a\tb.png", "Temp/a_b_1483245668"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CachePaths::TemporaryBasePath(c.url), c.path) << c.url;
    }
    // Both URLs yield the same readable name, so only the hash can keep their files apart.
    EXPECT_NE(CachePaths::TemporaryBasePath("http://h/x.mp4?a=1"),
              CachePaths::TemporaryBasePath("http://h/x.mp4?a=2"))
        << "the hash covers the whole URL";
}

TEST(CachePathsTest, VariantPathsAndServerUrls) {
    AssetsResource resource;
    resource.identifier = "cars";
    AssetsResourceVariant hd;
    hd.identifier = "hd";
    hd.serverRelativePath = "//bundles/cars_hd";
    EXPECT_EQ(CachePaths::GetVariantCachePath(resource, hd), "AssetBundles/cars/hd");
    // The default variant has no identifier here, so its path ends at the resource's own name.
    EXPECT_EQ(CachePaths::GetVariantCachePath(resource, resource.defaultVariant),
              "AssetBundles/cars");
    // This path follows the server's relative path instead of the identifiers, with the leading
    // slashes dropped.
    EXPECT_EQ(CachePaths::GetFilePathInCache(hd), "AssetBundles/bundles/cars_hd");

    struct Case {
        std::string server;
        std::string path;
        std::string url;
    };
    // Exactly one slash joins the two parts, however many either side brings. An empty path still
    // leaves the slash at the end.
    const Case cases[] = {
        {"http://s.example/", "/a/b", "http://s.example/a/b"},
        {"http://s.example", "a/b", "http://s.example/a/b"},
        {"http://s.example//", "//a", "http://s.example/a"},
        {"http://s.example", "", "http://s.example/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CachePaths::JoinUrl({c.server}, c.path), c.url) << c.server << " " << c.path;
    }
    // A try block instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        CachePaths::JoinUrl({""}, "a");
        ADD_FAILURE() << "an empty server URL is refused";
    } catch (const framework::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Server url cannot be empty.");
    }
}

TEST(CachePathsTest, ContentTypesGiveExtensionsOnlyOnExactMatches) {
    struct Case {
        std::optional<std::string> type;
        std::string extension;
    };
    // The comparison is literal: a charset parameter or capital letters are enough to give no
    // extension. The last case stands for a response without a content type.
    const Case cases[] = {
        {"video/mp4", ".mp4"},
        {"text/html", ".html"},
        {"image/png", ".png"},
        {"image/gif", ".gif"},
        {"image/jpg", ".jpg"},
        {"image/jpeg", ".jpg"},
        {"text/html; charset=utf-8", ""},
        {"IMAGE/PNG", ""},
        {"application/octet-stream", ""},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetFileDownloadRequest::ExtensionForContentType(c.type), c.extension)
            << c.type.value_or("(none)");
    }
}

TEST(CachePathsTest, DownloaderCodesMapToAssetCodes) {
    namespace Code = AssetsRequestStatusCode;
    // Codes without a meaning of their own, such as 404 and -7 here, end as UnknownError, just as
    // 1 and 2 do.
    const std::pair<int, int> mapping[] = {
        {0, Code::Success},         {1, Code::UnknownError},
        {2, Code::UnknownError},    {100, Code::ResourceSaveFailed},
        {101, Code::NoSpaceOnDisk}, {102, Code::ResourceSaveFailed},
        {400, Code::BadWebRequest}, {401, Code::WebRequestCanceled},
        {500, Code::ServerError},   {404, Code::UnknownError},
        {-7, Code::UnknownError},
    };
    for (auto [downloader, asset] : mapping) {
        EXPECT_EQ(Code::AnalyzeFileDownloaderStatusCode(downloader), asset) << downloader;
    }
    EXPECT_EQ(Code::GetMessage(Code::AlreadyDownloading),
              "Already downloading the assets resource by another request.");
    EXPECT_EQ(Code::GetMessage(Code::ClientClosedRequest), "Client closed the request.");
    // 403 has no message, and the result is an empty optional rather than a general text, so
    // callers must check before using it.
    EXPECT_EQ(Code::GetMessage(402 + 1), std::nullopt);
}

}  // namespace
}  // namespace content
