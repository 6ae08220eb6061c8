#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/content/assets/AssetsFixture.h"

namespace content::assets_test {
namespace {

class CacheRepairTest : public AssetsFixture {};

// What a process killed in the middle of a download, a write or a delete can leave behind; the
// next start removes it and keeps every complete file.
TEST_F(CacheRepairTest, TheStartRemovesWhatAnInterruptedProcessLeftAndKeepsCompleteFiles) {
    assetsNode["resources"] = nlohmann::json::parse(R"([
      {"identifier": "logo", "defaultVariant": {"serverRelativePath": "image/png"}},
      {"identifier": "cars", "variants": [{"identifier": "hd"}, {"identifier": "sd"}]}
    ])");
    const std::string meta = R"({"fileVersion":1,"mimeType":"video/mp4","fileExtension":".mp4"})";
    const std::string plain = R"({"fileVersion":1,"mimeType":"","fileExtension":""})";
    struct Entry {
        std::string path;
        std::string contents;
        bool kept;
    };
    const std::vector<Entry> entries = {
        // Complete files.
        {"Temp/clip_1.mp4", "video", true},
        {"Temp/clip_1.meta", meta, true},
        {"AssetBundles/logo", "logo", true},
        {"AssetBundles/logo.meta", plain, true},
        // A download's partial file, and a side file half written.
        {"Temp/.clip_2.part7", "partial", false},
        {"AssetBundles/cars/.hd.part3", "partial", false},
        {"Temp/clip_3.meta.tmp", "{\"fileVe", false},
        // Killed between the data file and its side file.
        {"Temp/clip_4", "video", false},
        {"AssetBundles/cars/sd", "bundle", false},
        // Killed between the side file and giving the data file its extension.
        {"Temp/clip_5", "video", false},
        {"Temp/clip_5.meta", meta, false},
        // Killed in the middle of a delete: the side file went first, or the data file.
        {"Temp/clip_6.mp4", "video", false},
        {"AssetBundles/cars/hd.meta", plain, false},
        // Side files that say nothing.
        {"Temp/clip_7", "video", false},
        {"Temp/clip_7.meta", "", false},
        {"Temp/clip_8", "video", false},
        {"Temp/clip_8.meta", "not json", false},
        {"Temp/clip_9", "video", false},
        {"Temp/clip_9.meta", R"({"fileVersion":1,"mimeType":"","fileExtension":"/../../x"})",
         false},
    };
    std::vector<std::string> kept;
    for (const Entry& entry : entries) {
        WriteFile(Persistent(entry.path), entry.contents);
        if (entry.kept) {
            kept.push_back(entry.path);
        }
    }
    Start();
    std::vector<std::string> left;
    for (const std::string& file : FilesBelow(dataDir())) {
        if (file.starts_with("Temp/") || file.starts_with("AssetBundles/")) {
            left.push_back(file);
        }
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

}  // namespace
}  // namespace content::assets_test
