/*
 * Downloads files from a loopback server to a folder in the test's data directory and checks
 * status code, error text, event order and what is left on disk. Each fixture test creates a
 * request for a server path whose behaviour is fixed, starts it, and runs engine frames until it
 * completes, since its events arrive on the main thread. Requests refused up front are the
 * exception: they are complete as soon as StartDownload returns. The last test needs no server and
 * checks the mapping of codes and messages alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/web/FileDownloadRequest.h"
#include "framework/web/FileDownloaderStatusCode.h"
#include "tests/framework/web/WebTestServer.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists subfolders and their contents too, so leftovers under any name are found. The iterator
// throws if the folder does not exist, so callers need a folder that has been created.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    return entries;
}

class FileDownloadRequestTest : public web_test::WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        // Only the path is set; the folder is not created here, so a download into it has to make
        // it.
        folder = dataDir() / "downloads";
    }

    // Starts the download and runs frames until it completed; records the events in order.
    std::vector<std::string> Download(const std::shared_ptr<FileDownloadRequest>& request) {
        std::vector<std::string> events;
        // The handlers must be in place before the start, because a refused request can complete
        // inside StartDownload. They write to a local list and so must be finished when this
        // method returns.
        request->Succeded.Subscribe([&] { events.push_back("succeeded"); });
        request->Failed.Subscribe([&] { events.push_back("failed"); });
        request->Executed.Subscribe([&] {
            EXPECT_TRUE(ThreadUtility::IsMainThread());
            events.push_back("executed");
        });
        request->StartDownload();
        EXPECT_TRUE(RunUntil([&] { return request->Completed; }));
        // One more frame delivers events that may still be queued when Completed turns true.
        RunFrames(1);
        return events;
    }

    fs::path folder;
};

TEST_F(FileDownloadRequestTest, OutcomesAndWhatTheyLeaveOnDisk) {
    struct Case {
        const char* path;
        int idleTimeoutMs;
        int statusCode;
        const char* error;  // null: not checked
    };
    // Codes are grouped: 404 is reported as 400, and both 500 and 503 as 500. A connection lost
    // midway gives 1 and a timeout 2. The successful cases come first, which also creates the
    // folder that Entries reads for the failing ones.
    const Case cases[] = {
        {"/file.bin", 0, 0, ""},           {"/moved", 0, 0, ""},
        {"/missing", 0, 400, nullptr},     {"/broken", 0, 500, nullptr},
        {"/unavailable", 0, 500, nullptr}, {"/stall", 300, 2, "Request timed out."},
        {"/drop", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        fs::path destination = folder / "out.bin";
        auto request = FileDownloadRequest::Create(Url(c.path), destination);
        // Zero leaves the request's own timeout untouched. Only the stalled answer needs a short
        // one, as the server would otherwise hold it for up to five seconds.
        if (c.idleTimeoutMs > 0) {
            request->Request().SetTimeout(c.idleTimeoutMs);
        }
        auto events = Download(request);
        bool succeeded = c.statusCode == 0;
        EXPECT_EQ(events,
                  (std::vector<std::string>{succeeded ? "succeeded" : "failed", "executed"}))
            << c.path;
        EXPECT_EQ(request->StatusCode, c.statusCode) << c.path;
        if (c.error != nullptr) {
            EXPECT_EQ(request->Error, c.error) << c.path;
        }
        if (succeeded) {
            EXPECT_EQ(ReadFile(destination), std::string(kFileSize, 'x')) << c.path;
            EXPECT_FLOAT_EQ(request->DownloadProgress, 1.0f) << c.path;
            // The next case uses the same destination and would be refused if the file were still
            // there.
            fs::remove(destination);
        }
        EXPECT_TRUE(Entries(folder).empty()) << c.path << ": nothing may stay behind";
    }
}

TEST_F(FileDownloadRequestTest, ProgressRisesOnTheMainThreadToOne) {
    auto request = FileDownloadRequest::Create(Url("/file.bin"), folder / "file.bin");
    std::vector<float> progress;
    request->DownloadProgressChangedTo.Subscribe([&](float value) {
        EXPECT_TRUE(ThreadUtility::IsMainThread());
        // The field is already updated when the event fires, so a handler may read either one.
        EXPECT_EQ(value, request->DownloadProgress);
        progress.push_back(value);
    });
    Download(request);
    ASSERT_FALSE(progress.empty());
    // Equal neighbours pass this check; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(FileDownloadRequestTest, CancelReportsCancelledAndLeavesNothing) {
    auto request = FileDownloadRequest::Create(Url("/stall"), folder / "stalled.bin");
    request->StartDownload();
    // No frame runs between start and cancel, so the transfer may have got to any point. That is
    // why the last check accepts a folder that was never created as well as an empty one.
    request->CancelDownload();
    ASSERT_TRUE(RunUntil([&] { return request->Completed; }));
    EXPECT_EQ(request->StatusCode, 401);
    EXPECT_EQ(request->Error, "Request has been cancelled.");
    EXPECT_TRUE(!fs::exists(folder) || Entries(folder).empty());
}

TEST_F(FileDownloadRequestTest, AnExistingFileIsKeptUnlessOverwriteIsAllowed) {
    fs::create_directories(folder);
    fs::path destination = folder / "file.bin";
    std::ofstream(destination) << "old";

    // Without the overwrite flag the existing file decides the outcome before the server is asked.
    auto refused = FileDownloadRequest::Create(Url("/file.bin"), destination);
    refused->StartDownload();
    EXPECT_TRUE(refused->Completed) << "fails at once, without a transfer";
    EXPECT_EQ(refused->StatusCode, 102);
    EXPECT_EQ(refused->Error, "Destination target file (" + destination.string() +
                                  ") exists. Set OverwriteIfExists to true, if you want to enable "
                                  "file overwrites.");
    EXPECT_EQ(ReadFile(destination), "old");

    // The server answers 404 here, so the old file may only be replaced once a transfer has
    // succeeded.
    auto failing = FileDownloadRequest::Create(Url("/missing"), destination);
    failing->OverwriteIfExists = true;
    Download(failing);
    EXPECT_EQ(ReadFile(destination), "old") << "a failed overwrite keeps the old file";

    auto overwrite = FileDownloadRequest::Create(Url("/file.bin"), destination);
    overwrite->OverwriteIfExists = true;
    Download(overwrite);
    EXPECT_EQ(overwrite->StatusCode, 0);
    EXPECT_EQ(ReadFile(destination).size(), static_cast<std::size_t>(kFileSize));
}

TEST_F(FileDownloadRequestTest, TheAnswersHeadersAreKeptAfterTheRedirects) {
    // The path redirects to the file, so two answers arrive. Only the headers of the last one are
    // kept, and their names are matched without regard to case.
    auto request = FileDownloadRequest::Create(Url("/moved"), folder / "file.bin");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), std::nullopt) << "before any answer";
    Download(request);
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request->GetResponseHeader("content-TYPE"), "application/octet-stream");
    EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt)
        << "the redirect's own headers are gone";
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
}

TEST_F(FileDownloadRequestTest, DestinationsNeverLeaveTheirFolder) {
    // The name comes from the last part of the address after decoding, so "%20" turns into a space
    // in the file name.
    auto named = FileDownloadRequest::CreateInFolder(Url("/files/my%20file.bin"), folder);
    EXPECT_EQ(named->DestinationPath(), folder / "my file.bin");
    Download(named);
    EXPECT_EQ(named->StatusCode, 0);
    EXPECT_EQ(ReadFile(folder / "my file.bin"), "inside");

    // Decoded, these names are "../../escape.bin", the same with backslashes, "..", and an empty
    // name. None of them is a plain file name, so each request ends with 400 before anything is
    // sent.
    const char* climbing[] = {"/files/..%2F..%2Fescape.bin", "/files/..%5C..%5Cescape.bin",
                              "/files/%2E%2E", "/files/"};
    for (const char* path : climbing) {
        auto request = FileDownloadRequest::CreateInFolder(Url(path), folder);
        request->StartDownload();
        EXPECT_TRUE(request->Completed) << path << ": refused before any transfer";
        EXPECT_EQ(request->StatusCode, 400) << path;
    }
    auto relative = FileDownloadRequest::Create(Url("/file.bin"), "../escape.bin",
                                                TargetDirectory::PersistentDataPath);
    relative->StartDownload();
    EXPECT_EQ(relative->StatusCode, 400);
    RunFrames(1);
    EXPECT_EQ(Entries(folder), std::vector<fs::path>{folder / "my file.bin"});
    // One level above the folder is the data directory and two levels above is its parent, so both
    // are searched for a stray file.
    EXPECT_FALSE(fs::exists(dataDir() / "escape.bin"));
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "escape.bin"));
}

TEST(FileDownloaderStatusCodeTest, MessagesAndHttpMapping) {
    // The pairs sit on the edges of the ranges: 200 to 299 is success, 500 to 599 a server error,
    // and everything else tried, including 199, 301 and 600, counts as 400.
    const std::pair<int, int> statuses[] = {{0, 400},   {199, 400}, {200, 0},
                                            {299, 0},   {301, 400}, {404, 400},
                                            {500, 500}, {599, 500}, {600, 400}};
    for (auto [http, code] : statuses) {
        EXPECT_EQ(FileDownloaderStatus::AnalyzeHttpStatusCode(http), code) << http;
    }
    EXPECT_EQ(FileDownloaderStatus::GetMessage(2), "Request timed out.");
    // This text differs from the Error a cancelled request carries, so the two are checked
    // separately.
    EXPECT_EQ(FileDownloaderStatus::GetMessage(401), "Web request has been cancelled.");
    EXPECT_EQ(FileDownloaderStatus::GetMessage(7), "Unknown file downloading error.");
}

}  // namespace
}  // namespace framework
