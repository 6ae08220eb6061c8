/*
 * Checks files cached by URL under Temp: how they are named, reused, replaced, rejected and
 * finally deleted by age. A download puts its data on a base path derived from the URL, adds an
 * extension taken from the content type, and records version, type and extension in a side file.
 * Later calls find the data through that side file. The tests compare the complete contents of
 * Temp, so leftovers count as failures as well as missing files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/assets/CachePaths.h"
#include "framework/threading/ThreadUtility.h"
#include "tests/content/assets/AssetsFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace content::assets_test {
namespace {

namespace fs = std::filesystem;
using Request = std::shared_ptr<framework::IAssetFileDownloadRequest>;

// In seconds, the unit in which the tests below give Relaunch the time that passes between two
// starts.
constexpr double kDay = 24 * 60 * 60;

class TemporaryResourceTest : public AssetsFixture {
protected:
    // Gathers everything the callbacks of one download delivered, so that a test can check their
    // number and order as well as the result.
    struct Outcome {
        Request request;
        std::vector<std::string> events;  // "succeeded" or "failed", with the main-thread check
        std::vector<float> progress;
    };

    // Asks for the URL and, unless it was served at once, runs frames until it ended.
    Outcome Download(const std::string& url, std::uint32_t version = 1) {
        // The callbacks hold their own share of the outcome, so one that runs after this method
        // has returned still writes to valid memory.
        auto outcome = std::make_shared<Outcome>();
        // Makes one handler per label. A call from another thread adds a suffix to the label, so
        // the tests' comparison with plain "succeeded" or "failed" fails without a separate check.
        auto record = [outcome](const char* what) {
            return [outcome, what](const Request& request) {
                outcome->request = request;
                outcome->events.push_back(framework::ThreadUtility::IsMainThread()
                                              ? what
                                              : std::string(what) + " off the main thread");
            };
        };
        Request returned = Assets().DownloadTemporaryResource(
            url, version, [outcome](float value) { outcome->progress.push_back(value); },
            record("succeeded"), record("failed"));
        Await([&] { return returned->IsDone(); });
        // One more frame lets a callback arrive that follows the end of the request, or a repeated
        // one, before the outcome is copied.
        RunFrames(1);
        EXPECT_EQ(outcome->request, returned) << "the callbacks get the returned request";
        return *outcome;
    }

    // The path relative to the persistent folder and without an extension; data and side file
    // names are both built by appending to it.
    std::string BasePath(const std::string& url) const {
        return CachePaths::TemporaryBasePath(url);
    }
};

// For this URL the data ends up at the base path plus ".mp4" and the side file at the base path
// plus ".meta".
TEST_F(TemporaryResourceTest, ADownloadTakesTheExtensionOfItsContentTypeAndWritesItsSideFile) {
    Start();
    const std::string url = server.Url("/media/clip.mp4?type=video/mp4");
    Outcome outcome = Download(url, 3);

    ASSERT_EQ(outcome.events, std::vector<std::string>{"succeeded"});
    const Request& request = outcome.request;
    EXPECT_TRUE(request->IsSuccessful());
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_EQ(request->FileUrl(), url);
    const std::string base = BasePath(url);
    EXPECT_EQ(request->DownloadedFileLocation(), base + ".mp4");
    EXPECT_EQ(request->DestinationPath(), Persistent(base + ".mp4").string());
    EXPECT_EQ(ReadFile(request->DestinationPath()), AssetsServer::MediaBody("clip.mp4"));
    EXPECT_EQ(
        nlohmann::json::parse(ReadFile(Persistent(base + ".meta"))),
        (nlohmann::json{{"fileVersion", 3}, {"mimeType", "video/mp4"}, {"fileExtension", ".mp4"}}));
    // The whole folder is compared, so a partial file left behind would fail here. ".meta" sorts
    // before ".mp4".
    EXPECT_EQ(FilesBelow(Persistent("Temp")),
              (std::vector<std::string>{fs::path(base).filename().string() + ".meta",
                                        fs::path(base).filename().string() + ".mp4"}));
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_FLOAT_EQ(outcome.progress.back(), 1.0f);

    EXPECT_EQ(Assets().GetCachedTemporaryResourcePath(url), request->DestinationPath());
    EXPECT_TRUE(Assets().IsTemporaryResourceUpToDate(url, 3));
    // The cached version is 3, so a request for 4 finds it too old.
    EXPECT_FALSE(Assets().IsTemporaryResourceUpToDate(url, 4));
}

TEST_F(TemporaryResourceTest, ACachedFileIsServedAtOnceWithoutAsking) {
    Start();
    const std::string url = server.Url("/media/clip.mp4?type=video/mp4");
    Outcome first = Download(url);
    ASSERT_TRUE(first.request->IsSuccessful());

    std::vector<std::string> events;
    // Called directly rather than through Download, which runs frames and would hide whether the
    // callback came within the call.
    Request served = Assets().DownloadTemporaryResource(
        url, 1, {}, [&](const Request&) { events.push_back("succeeded"); },
        [&](const Request&) { events.push_back("failed"); });
    EXPECT_EQ(events, std::vector<std::string>{"succeeded"}) << "before the call returns";
    EXPECT_TRUE(served->IsDone());
    EXPECT_EQ(served->StatusCode(), 0);
    EXPECT_EQ(served->DestinationPath(), first.request->DestinationPath());
    EXPECT_EQ(served->FileUrl(), url);
    // Hits are counted by path without the query, so this covers the URL with its "type"
    // parameter.
    EXPECT_EQ(server.Hits("/media/clip.mp4"), 1);
}

TEST_F(TemporaryResourceTest, ContentTypesAndTheFilesTheyLeave) {
    Start();
    struct Case {
        std::string query;
        std::string extension;
    };
    // Known types are matched as a whole: "text/html" gives ".html", but with a charset after it
    // the type is not recognised and the file gets no extension, as when no type is sent.
    const Case cases[] = {
        {"?type=image/png", ".png"},
        {"?type=image/jpeg", ".jpg"},
        {"?type=image/jpg", ".jpg"},
        {"?type=text/html", ".html"},
        {"?type=image/gif", ".gif"},
        {"?type=text/html;%20charset=utf-8", ""},
        {"", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The running number gives every case its own URL, so none is answered from the cache of
        // an earlier one.
        const std::string url = server.Url("/media/file" + std::to_string(n++) + ".bin" + c.query);
        Outcome outcome = Download(url);
        ASSERT_TRUE(outcome.request->IsSuccessful()) << url;
        EXPECT_EQ(outcome.request->DownloadedFileLocation(), BasePath(url) + c.extension) << url;
        auto meta = nlohmann::json::parse(ReadFile(Persistent(BasePath(url) + ".meta")));
        EXPECT_EQ(meta["fileExtension"], c.extension) << url;
    }
}

// A failure must reach the failure callback once, carry a status and an error text, and leave
// neither data nor side file.
TEST_F(TemporaryResourceTest, AFailedDownloadReportsItsStatusAndLeavesNothing) {
    // Set before the start, which reads the node. It is what ends the stalled download; without it
    // that case would wait on a server that sends nothing.
    assetsNode["timeout"] = 300;
    Start();
    struct Case {
        std::string path;
        int status;
    };
    // Server answers are reported by group: 404 becomes 400 and 503 becomes 500. A redirect is not
    // followed and counts as 400 too.
    const Case cases[] = {
        {"/status/404", 400},
        {"/status/503", 500},
        {"/stall", 1},  // no data for the node's timeout
        {"/status/302", 400},
    };
    for (const Case& c : cases) {
        Outcome outcome = Download(server.Url(c.path));
        EXPECT_EQ(outcome.events, std::vector<std::string>{"failed"}) << c.path;
        EXPECT_FALSE(outcome.request->IsSuccessful()) << c.path;
        EXPECT_EQ(outcome.request->StatusCode(), c.status) << c.path;
        EXPECT_FALSE(outcome.request->Error().empty()) << c.path;
        // Checked after each case, so a leftover is reported with the path that caused it.
        EXPECT_EQ(FilesBelow(Persistent("Temp")), std::vector<std::string>{}) << c.path;
        EXPECT_EQ(Assets().GetCachedTemporaryResourcePath(server.Url(c.path)), std::nullopt);
    }
}

TEST_F(TemporaryResourceTest, AnEmptyUrlFailsAtOnceWithItsRequest) {
    Start();
    support::ConsoleCapture console;
    std::vector<float> progress;
    Request failed;
    Request returned = Assets().DownloadTemporaryResource(
        "", 1, [&](float value) { progress.push_back(value); },
        [](const Request&) { ADD_FAILURE() << "an empty URL never succeeds"; },
        [&](const Request& request) { failed = request; });
    // No frame has run, so the failure callback must have been called inside the request call. The
    // checks below would dereference null otherwise.
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed, returned);
    EXPECT_TRUE(failed->IsDone());
    EXPECT_FALSE(failed->IsSuccessful());
    EXPECT_EQ(failed->StatusCode(), 400);
    EXPECT_EQ(failed->FileUrl(), "");
    // Progress is reported once, as complete, even though nothing was transferred.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(Problems(console), std::vector<std::string>{"Invalid url ``."});
}

// A side file may outlive its data (a process killed between the two, or a file deleted by
// hand); the next download must land on the base path again.
TEST_F(TemporaryResourceTest, AStaleSideFileIsReplacedAndNeverDoublesTheExtension) {
    const std::string url = server.Url("/media/clip.mp4?type=video/mp4");
    const std::string base = BasePath(url);
    // Its version matches the request, so the version alone would pass as fresh. It points to the
    // base path plus ".mp4", where neither case has a file, so the entry must count as absent.
    const std::string stale = R"({"fileVersion":1,"mimeType":"video/mp4","fileExtension":".mp4"})";
    struct Case {
        const char* what;
        std::vector<std::string> dataFiles;  // left beside the stale side file
    };
    // In the second case the data has not yet received its extension. Treating the old extension
    // as part of the base path would store the new file as ".mp4.mp4".
    const Case cases[] = {
        {"side file alone", {}},
        {"data still on the base path", {base}},
    };
    Start();
    for (const Case& c : cases) {
        WriteFile(Persistent(base + ".meta"), stale);
        for (const std::string& data : c.dataFiles) {
            WriteFile(Persistent(data), "old");
        }
        EXPECT_FALSE(Assets().IsTemporaryResourceUpToDate(url, 1)) << c.what;
        EXPECT_EQ(Assets().GetCachedTemporaryResourcePath(url), std::nullopt) << c.what;

        Outcome outcome = Download(url);
        ASSERT_TRUE(outcome.request->IsSuccessful()) << c.what;
        EXPECT_EQ(outcome.request->DownloadedFileLocation(), base + ".mp4") << c.what;
        const std::string name = fs::path(base).filename().string();
        EXPECT_EQ(FilesBelow(Persistent("Temp")),
                  (std::vector<std::string>{name + ".meta", name + ".mp4"}))
            << c.what;
        // The new contents show that "old" was replaced and not merely renamed.
        EXPECT_EQ(ReadFile(Persistent(base + ".mp4")), AssetsServer::MediaBody("clip.mp4"));
        // Removes data and side file together, which also gives the next case an empty folder.
        Assets().DeleteTemporaryResource(url);
        EXPECT_EQ(FilesBelow(Persistent("Temp")), std::vector<std::string>{}) << c.what;
    }
}

// Temporary files are kept by the time since they were last read or downloaded: six days are
// within the retention, eight are beyond it.
TEST_F(TemporaryResourceTest, TheStartDeletesFilesNotReadWithinTheRetention) {
    Start();
    const std::string read = server.Url("/media/read.mp4?type=video/mp4");
    const std::string unread = server.Url("/media/unread.png?type=image/png");
    ASSERT_TRUE(Download(read).request->IsSuccessful());
    ASSERT_TRUE(Download(unread).request->IsSuccessful());
    // The data files' own times say nothing (a noatime mount never updates them): a year old.
    for (const std::string& file : FilesBelow(Persistent("Temp"))) {
        // The side files keep their times; just the data files are aged, which must not influence
        // the outcome.
        if (!file.ends_with(".meta")) {
            fs::last_write_time(Persistent("Temp/" + file),
                                fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
        }
    }

    Relaunch(6 * kDay);
    EXPECT_TRUE(Assets().IsTemporaryResourceUpToDate(read, 1));
    // Asking for freshness does not count as a read: "unread" is asked here on day six and is
    // still deleted on day eight.
    EXPECT_TRUE(Assets().IsTemporaryResourceUpToDate(unread, 1));
    // Looking up the path does count as a read and restarts the period for this file on day six.
    ASSERT_TRUE(Assets().GetCachedTemporaryResourcePath(read).has_value()) << "a read";

    Relaunch(2 * kDay);  // eight days after the download, two after the read
    EXPECT_TRUE(Assets().IsTemporaryResourceUpToDate(read, 1));
    EXPECT_FALSE(Assets().IsTemporaryResourceUpToDate(unread, 1));

    // Day fourteen in all. The freshness check made on day eight did not extend the period, so
    // this file goes as well and the folder ends up empty.
    Relaunch(6 * kDay);  // eight days after the read
    EXPECT_FALSE(Assets().IsTemporaryResourceUpToDate(read, 1));
    EXPECT_EQ(FilesBelow(Persistent("Temp")), std::vector<std::string>{});
}

}  // namespace
}  // namespace content::assets_test
