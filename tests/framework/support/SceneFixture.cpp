/*
 * Gives each test its own assets folder on disk, points the engine options at it and deletes it
 * once the engine is down.
 */
#include "tests/framework/support/SceneFixture.h"

#include <fstream>

namespace framework::scene_test {

void SceneFixture::SetUp() {
    assets_ = testing_support::MakeTempFolder("airtime-framework-assets");
    std::filesystem::create_directories(assets_ / "scenes");
    std::filesystem::create_directories(assets_ / "Core");
    std::ofstream(assets_ / "scenes" / "Empty.json") << R"({"objects": []})";
    std::filesystem::copy_file(
        std::filesystem::path(AIRTIME_DEFAULT_ASSETS_DIR) / "Core" / "config.json",
        assets_ / "Core" / "config.json");
    // Configure reads assets_, so the folder is filled and its path stored before the base set-up
    // runs.
    EngineFixture::SetUp();
}

void SceneFixture::TearDown() {
    EngineFixture::TearDown();
    // With an error code, remove_all reports a file system failure here instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
}

void SceneFixture::Configure(engine::EngineOptions& options) {
    options.assetsDir = assets_;
}

}  // namespace framework::scene_test
