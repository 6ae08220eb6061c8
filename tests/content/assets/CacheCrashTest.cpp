/*
 * Kills a downloading process at varying moments and checks that the framework can start on the
 * cache it leaves behind. The child writes lines to a pipe; the test counts them to choose the
 * moment, kills the child and only then starts the framework on the same folders. It compares the
 * files on disk with what the service claims to have, downloads everything, and compares again.
 * The rounds share one data folder, so each later round begins with the cache of the one before.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/assets/CachePaths.h"
#include "tests/content/assets/AssetsFixture.h"

extern char** environ;

namespace content::assets_test {
namespace {

namespace fs = std::filesystem;

// The downloading process, started on the test's folders and killed after a number of its
// downloads ended (0: right after its start).
class DownloadingProcess {
public:
    // If the pipe or the spawn fails, pid_ stays or becomes -1 and running() tells the caller;
    // nothing is thrown.
    DownloadingProcess(const fs::path& data, const fs::path& assets, const std::string& server) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, and it closes the read
        // end, which belongs to the test.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = AIRTIME_ASSETS_CHILD;
        std::vector<std::string> args = {program, data.string(), assets.string(), server};
        std::vector<char*> argv;
        // The pointers refer to the strings in args, so args must stay alive and unchanged until
        // the spawn. The list ends with a null pointer, as the call requires.
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        // posix_spawn returns an error number rather than -1, so any value but 0 means failure.
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // This process has closed its write end by now. If it still held one, reading would not
        // report the end of output after the child's death.
        output_ = fds[0];
    }

    ~DownloadingProcess() {
        Kill();
        if (output_ >= 0) {
            ::close(output_);
        }
    }

    bool running() const { return pid_ > 0; }

    // Waits for that many lines of the process; false when it ended or went quiet for seconds.
    bool WaitForLines(int lines) {
        std::string pending;
        // Zero lines return true at once. One read can bring more newlines than asked for; these
        // are used up, and the next call counts from new output. The 5000 ms limit applies to each
        // wait, not to the whole call.
        while (lines > 0) {
            pollfd wait{output_, POLLIN, 0};
            if (::poll(&wait, 1, 5000) <= 0) {
                return false;
            }
            char buffer[256];
            ssize_t read = ::read(output_, buffer, sizeof buffer);
            if (read <= 0) {
                return false;
            }
            for (ssize_t i = 0; i < read; ++i) {
                lines -= buffer[i] == '\n' ? 1 : 0;
            }
        }
        return true;
    }

    // SIGKILL: nothing of the process runs afterwards, as when the system ends an app.
    void Kill() {
        // Waiting for the killed child makes sure that it is gone before this returns and leaves
        // no zombie. Resetting pid_ turns a second call, such as the destructor's, into a no-op.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// The temporary files the downloading process keeps fetching: name and query.
const std::vector<std::pair<std::string, std::string>> kFiles = {
    {"a.mp4", "?type=video/mp4"},
    {"b.png", "?type=image/png"},
    {"c.bin", ""},
    {"d.html", "?type=text/html"},
};

class CacheCrashTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        assetsNode["resources"] = nlohmann::json::parse(
            R"([{"identifier": "clip", "defaultVariant": {"serverRelativePath": "trickle/clip"}}])");
        // As the downloading process asks for them.
        for (const auto& [name, query] : kFiles) {
            // urls keeps the order of kFiles, so one index finds both a URL and the name its body
            // is made from.
            urls.push_back(server.Url("/trickle/" + name + query));
        }
        // Written here because the child runs before Start and needs the configuration on disk.
        WriteConfig();
    }

    // Every file of the cache is a complete pair of data and side file, and holds exactly what
    // the server sent.
    void ExpectConsistent(int round) {
        // Builds one set from the disk and one from the service's answers. Requiring them to be
        // equal finds both a file that is missing and one that nothing accounts for.
        std::set<std::string> files;
        for (const char* folder : {"Temp", "AssetBundles"}) {
            for (const std::string& file : FilesBelow(Persistent(folder))) {
                files.insert(std::string(folder) + "/" + file);
            }
        }
        std::set<std::string> expected;
        for (std::size_t i = 0; i < urls.size(); ++i) {
            std::optional<std::string> cached = Assets().GetCachedTemporaryResourcePath(urls[i]);
            // Not being cached is allowed after a kill, but then nothing is added to the expected
            // set, so a leftover of this download makes the comparison fail.
            if (!cached) {
                continue;
            }
            const std::string base = CachePaths::TemporaryBasePath(urls[i]);
            // The side file hangs on the base path, while the data file's name is taken from the
            // service.
            expected.insert(base + ".meta");
            expected.insert(fs::path(*cached).lexically_relative(dataDir()).generic_string());
            EXPECT_EQ(ReadFile(*cached), AssetsServer::MediaBody(kFiles[i].first))
                << "round " << round << ": " << urls[i];
        }
        if (Assets().IsResourceUpToDate("clip")) {
            expected.insert("AssetBundles/clip");
            expected.insert("AssetBundles/clip.meta");
            EXPECT_EQ(ReadFile(Persistent("AssetBundles/clip")), AssetsServer::MediaBody("clip"))
                << "round " << round;
        }
        EXPECT_EQ(files, expected) << "round " << round << ": nothing else may be left";
    }

    std::vector<std::string> urls;
};

TEST_F(CacheCrashTest, AProcessKilledAtAnyMomentLeavesACacheTheNextStartCanTrust) {
    constexpr int kRounds = 8;
    // The fixed seed gives the same line counts on each run; the exact instant of the kill still
    // varies with timing.
    std::mt19937 random(23);
    for (int round = 0; round < kRounds; ++round) {
        {
            DownloadingProcess process(dataDir(), AssetsDir(), server.Url(""));
            ASSERT_TRUE(process.running());
            // The first line shows that the child is up. The next wait adds 0 to 5 lines, where 0
            // means a kill straight after the start.
            ASSERT_TRUE(process.WaitForLines(1)) << "the process did not start";
            ASSERT_TRUE(process.WaitForLines(static_cast<int>(random() % 6)))
                << "round " << round << ": the downloads stopped";
            // The child must be dead before Start, or two processes would work on the same cache.
            process.Kill();
        }
        Start();
        ExpectConsistent(round);
        // What the cache serves after the repair is whole, whether cached or fetched again.
        for (std::size_t i = 0; i < urls.size(); ++i) {
            std::shared_ptr<framework::IAssetFileDownloadRequest> result;
            // The same callback is passed twice, so that a failed download also ends the wait and
            // is then reported with its error.
            auto done = [&](const std::shared_ptr<framework::IAssetFileDownloadRequest>& r) {
                result = r;
            };
            Assets().DownloadTemporaryResource(urls[i], 1, {}, done, done);
            Await([&] { return result != nullptr; });
            ASSERT_TRUE(result->IsSuccessful()) << urls[i] << ": " << result->Error();
            EXPECT_EQ(ReadFile(result->DestinationPath()), AssetsServer::MediaBody(kFiles[i].first))
                << urls[i];
        }
        // Checked again now that every temporary file was requested, to show that the downloads
        // left no extra files either.
        ExpectConsistent(round);
        Stop();
    }
}

}  // namespace
}  // namespace content::assets_test
