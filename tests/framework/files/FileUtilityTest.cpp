/*
 * Runs FileUtility against a real temporary folder tree. Before a test the fixture creates one
 * folder per base location and hands their paths to Application::CacheRuntimeValues, and the tests
 * then name files by a relative path plus a TargetDirectory. Results are checked twice where it
 * matters: by the returned value and by looking at the disk or the captured console. The last two
 * tests work on strings alone, so they use plain TEST and need no folders.
 */
#include "framework/files/FileUtility.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "framework/utility/Application.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

class FileUtilityTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = testing_support::MakeTempFolder("airtime-files");
        for (const char* folder : {"data", "persistent", "cache", "streaming"}) {
            fs::create_directories(root_ / folder);
        }
        // The paths are given in the order data, persistent, cache, streaming. Swapping two of
        // them would make a TargetDirectory resolve to the wrong folder, for instance DataPath
        // with "a/x" would no longer give root_/data/a/x.
        Application::CacheRuntimeValues({(root_ / "data").string(), (root_ / "persistent").string(),
                                         (root_ / "cache").string(), (root_ / "streaming").string(),
                                         true});
    }
    void TearDown() override {
        // The cached paths outlive the fixture object, so they are reset here; otherwise a later
        // test in the same process could still point at the folder removed next.
        Application::CacheRuntimeValues({});
        fs::remove_all(root_);
    }

    fs::path root_;
};

TEST_F(FileUtilityTest, WritesReadsMovesAndDeletesInsideTheBaseFolder) {
    constexpr auto dir = TargetDirectory::PersistentDataPath;
    // Neither a nor a/b exists yet, so this also checks that writing creates the missing parent
    // folders.
    EXPECT_TRUE(FileUtility::WriteTextFile("a/b/file.txt", "text", dir));
    EXPECT_TRUE(fs::exists(root_ / "persistent/a/b/file.txt"));
    EXPECT_EQ(FileUtility::ReadTextFile("a/b/file.txt", dir), "text");
    EXPECT_FALSE(FileUtility::ReadTextFile("a/none.txt", dir).has_value());
    EXPECT_TRUE(FileUtility::WriteTextFile("other.txt", "x", dir));

    support::ConsoleCapture console;
    // A refused move must leave the source in place, because the move to moved.txt below uses the
    // same file again.
    EXPECT_FALSE(FileUtility::MoveFile("a/b/file.txt", "other.txt", dir));
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"Cannot move file to the occupied path."}));
    EXPECT_TRUE(FileUtility::MoveFile("a/b/file.txt", "moved.txt", dir));
    // Unlike MoveFile, ReplaceFile accepts an occupied destination: other.txt held "x" and
    // afterwards reads "text".
    EXPECT_TRUE(FileUtility::ReplaceFile("moved.txt", "other.txt", dir));
    EXPECT_EQ(FileUtility::ReadTextFile("other.txt", dir), "text");
    EXPECT_TRUE(FileUtility::DeleteFile("other.txt", dir));
    // Deleting a file that is already gone counts as success, so callers need no existence check
    // first.
    EXPECT_TRUE(FileUtility::DeleteFile("other.txt", dir));
    // Folder a still holds the empty folder b after the move, so the delete has to be recursive.
    EXPECT_TRUE(FileUtility::DeleteDirectory("a", dir));
    EXPECT_FALSE(fs::exists(root_ / "persistent/a"));
}

TEST_F(FileUtilityTest, PathsThatLeaveTheBaseFolderAreRefused) {
    // The folder exists so that an escaping write could really land in it; the emptiness check
    // after the loop would then notice the file.
    fs::create_directories(root_ / "outside");
    // The second path steps into a and then climbs two levels, which ends beside the cache folder
    // and not in it. The others climb directly, are absolute, or name the parent itself.
    for (const char* path : {"../outside/x.txt", "a/../../outside/x.txt", "/tmp/x.txt", ".."}) {
        support::ConsoleCapture console;
        EXPECT_EQ(FileUtility::GetGlobalPathToFile(path, TargetDirectory::Cache), "") << path;
        EXPECT_FALSE(FileUtility::WriteTextFile(path, "x", TargetDirectory::Cache)) << path;
        EXPECT_FALSE(FileUtility::FileExists(path, TargetDirectory::Cache)) << path;
        EXPECT_FALSE(console.texts().empty()) << path;
    }
    EXPECT_TRUE(fs::is_empty(root_ / "outside"));
    // Global has no base folder to stay inside, so the absolute path that Cache refuses comes back
    // unchanged.
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("/abs/x", TargetDirectory::Global), "/abs/x");
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/x", TargetDirectory::DataPath),
              (root_ / "data/a/x").string());
}

TEST_F(FileUtilityTest, StreamingAssetsAreReadOnly) {
    support::ConsoleCapture console;
    EXPECT_FALSE(FileUtility::WriteTextFile("x.txt", "x", TargetDirectory::StreamingAssets));
    EXPECT_FALSE(FileUtility::DeleteFile("x.txt", TargetDirectory::StreamingAssets));
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"You can't write to Streaming assets in runtime!",
                                        "You can't modify Streaming Assets in runtime!"}));
    EXPECT_TRUE(fs::is_empty(root_ / "streaming"));
}

TEST_F(FileUtilityTest, WritingWhereAFolderStandsFailsWithoutThrowingForExpectedErrors) {
    fs::create_directories(root_ / "persistent/dir/inner");
    // A folder standing where the file should go surfaces as an exception, while a missing source
    // in ReplaceFile is an ordinary false. Callers have to be ready for both.
    EXPECT_THROW(FileUtility::WriteTextFile("dir", "x", TargetDirectory::PersistentDataPath),
                 fs::filesystem_error);
    EXPECT_FALSE(
        FileUtility::ReplaceFile("missing.txt", "y.txt", TargetDirectory::PersistentDataPath));
}

TEST(FileNameFromUrlTest, OnlyPlainLastSegmentsAreFileNames) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The query and fragment are cut off, and the name is judged in its decoded form:
    // "my%20file.png" becomes "my file.png", while "%2E." becomes ".." and gives an empty name.
    // Encoded slashes, backslashes and a zero byte are refused in the same way.
    for (Case c :
         {Case{"https://host/a/b/video.mp4?x=1#f", "video.mp4"}, Case{"https://host/file", "file"},
          Case{"https://host/a/", ""}, Case{"https://host/a/..", ""}, Case{"https://host/a/.", ""},
          Case{"https://host/a/..%2F..%2Fetc", ""}, Case{"https://host/a\\..\\x", ""},
          Case{"https://host/%2e%2e", ""}, Case{"https://host/%2E.", ""},
          Case{"https://host/a/..%5C..%5Cwin.ini", ""}, Case{"https://host/a%00b", ""},
          Case{"https://host/my%20file.png", "my file.png"}, Case{"https://host", ""},
          Case{"https://host/a/%2F", ""}}) {
        EXPECT_EQ(FileUtility::FileNameFromUrl(c.url), c.name) << c.url;
    }
}

TEST(FilePathTest, CombineAndFileProtocol) {
    // One slash joins the parts whether both sides bring one or neither does.
    EXPECT_EQ(FileUtility::CombinePath("a/", "/b"), "a/b");
    EXPECT_EQ(FileUtility::CombinePath("a", "b"), "a/b");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("/x/y"), "file:///x/y");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("file:///x"), "file:///x");
}

}  // namespace
}  // namespace framework
