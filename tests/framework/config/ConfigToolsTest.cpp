/*
 * Exercises loading, patching and relaunching of a JSON configuration against real files in
 * temporary folders. Applying a patch first undoes the previous one by means of a stored
 * counter-patch, then merges the new one into the live tree and its deserialized nodes. When asked
 * to persist, it keeps the patch and counter-patch as files, and the patch id and configuration
 * hash in the settings store; a later load uses all of these to decide whether to reapply the
 * patch. The tests compare trees as JSON text, stored files byte for byte, and the exact lines
 * logged.
 */
#include "framework/config/ConfigTools.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/ConfigHash.h"
#include "framework/config/DiagnosticsConfig.h"
#include "framework/config/PluginsRemoteHandlerConfig.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"
#include "framework/utility/Application.h"
#include "framework/utility/CryptographyUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/SettingsStore.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// An engine whose packaged configuration is a test file; the patch files live in the fixture's
// fresh data folder.
class ConfigToolsTest : public testing_support::EngineFixture {
protected:
    // The tests below rely on these values: x is 0 and y is 5 before any patch, so those are the
    // originals that counter-patches must hold, and the list has two elements, at indexes 0 and 1.
    static constexpr const char* BaseConfig =
        R"({"x":0,"y":5,"diagnostics":{"throwExceptions":true},)"
        R"("PluginsRemoteHandlerConfig":{"coreDiffKey":"KEY"},"list":[1,2]})";

    void SetUp() override {
        testing_types::EnsureRegistered();
        // The assets folder and its config file are made before the engine starts, because
        // Configure hands this path to the engine options.
        assets_ = testing_support::MakeTempFolder("airtime-config-assets");
        WriteConfig(BaseConfig);
        EngineFixture::SetUp();
        // Needs a running engine, as it copies the paths that the engine reports.
        CacheRuntimeValues();
        ConfigTools::ResetConfigCache();
    }

    void TearDown() override {
        ConfigTools::ResetConfigCache();
        // Some tests bind the throw policy to a configuration node or switch it off. Both are
        // static state, so they are undone here.
        Exceptions::Deinitialize();
        Exceptions::SetThrowExceptions(true);
        EngineFixture::TearDown();
        // Removed last, once the engine that was given this folder has been torn down.
        fs::remove_all(assets_);
    }

    void Configure(engine::EngineOptions& options) override { options.assetsDir = assets_; }

    // The framework keeps its own copy of the engine's paths, so this has to run again after each
    // engine restart and before the configuration is loaded.
    void CacheRuntimeValues() {
        Application::CacheRuntimeValues({engine::Application::dataPath(),
                                         engine::Application::persistentDataPath(),
                                         engine::Application::temporaryCachePath(),
                                         engine::Application::streamingAssetsPath(), true});
    }

    void WriteConfig(const std::string& text) {
        fs::create_directories(assets_ / "Core");
        // The stream is a temporary, so the file is closed and its text written out by the end of
        // this statement. An existing file is replaced.
        std::ofstream(assets_ / "Core" / "config.json") << text;
    }

    // A new process on the same data folder.
    std::shared_ptr<Config> Relaunch() {
        Restart();
        CacheRuntimeValues();
        // Passing true asks for a new load from disk instead of the configuration already cached.
        return ConfigTools::LoadConfig(true);
    }

    std::string Stored(const char* name) const {
        std::ifstream in(dataDir() / name);
        if (!in) {
            // A marker that tells a missing file from an empty one, which would give an empty
            // string.
            return "<none>";
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::string Text(const PropertyTree& tree) {
        return Json::GetJsonFromPropertyTree(tree);
    }

    fs::path assets_;
};

// Does not override Configure, so it loads the configuration that the base fixture provides rather
// than a test file. Only that one can be compared with the build hash.
class PackagedConfigTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        testing_types::EnsureRegistered();
        EngineFixture::SetUp();
        ConfigTools::ResetConfigCache();
    }
    void TearDown() override {
        ConfigTools::ResetConfigCache();
        EngineFixture::TearDown();
    }
};

TEST_F(PackagedConfigTest, LoadsWithoutASingleLineAndMatchesTheBuildHash) {
    support::ConsoleCapture console;
    auto config = ConfigTools::LoadConfig(true);
    auto diagnostics = config->GetConfigNode<DiagnosticsConfig>();
    auto plugins = config->GetConfigNode<PluginsRemoteHandlerConfig>();
    // front() on an empty list would be undefined, but the streamed message is evaluated only when
    // the check fails, and then there is at least one line.
    EXPECT_TRUE(console.texts().empty()) << console.texts().front();
    ASSERT_NE(diagnostics, nullptr);
    EXPECT_TRUE(diagnostics->throwExceptions);
    EXPECT_EQ(plugins->coreDiffKey, "CORE_CONFIG_DIFF");
    for (const char* key : {"servicesFacade", "diagnostics", "activityConfig", "inputConfig",
                            "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode"}) {
        EXPECT_TRUE(config->ContainsPropertyTreeKey(key)) << key;
    }
    EXPECT_EQ(ConfigTools::GetConfigHash().size(), 32u);
    EXPECT_EQ(ConfigTools::GetConfigHash(), ConfigHash::HashValue);
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
}

TEST_F(ConfigToolsTest, NodesAreSharedAndMissingKeysGiveOneSharedDefault) {
    auto config = ConfigTools::LoadConfig();
    auto first = config->GetConfigNode<PluginsRemoteHandlerConfig>();
    EXPECT_EQ(first->coreDiffKey, "KEY");
    // Compares pointers, not contents: callers that ask for the same node share one object, which
    // is what lets a patch reach them all.
    EXPECT_EQ(config->GetConfigNode<PluginsRemoteHandlerConfig>(), first);
    // The test's own configuration text does not match the hash compiled into the build.
    EXPECT_FALSE(ConfigTools::IsConfigFileUnchanged());

    support::ConsoleCapture console;
    auto absent = config->GetDeserializedPropertyTree<DiagnosticsConfig>("absent");
    EXPECT_EQ(config->GetDeserializedPropertyTree<DiagnosticsConfig>("absent"), absent);
    EXPECT_TRUE(absent->throwExceptions);
    // Two lookups of the absent key give a single line, so the default is made and reported once
    // and then reused.
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{
                  "Could not find property tree data under absent. Defaulting values!"}));
}

// Code may hold on to a node for a long time, so a patch has to write into the existing object,
// raise its update event once, and carry through to the static throw policy that was bound to the
// same subtree.
TEST_F(ConfigToolsTest, PatchUpdatesLiveNodesAndTheThrowPolicyInPlace) {
    auto config = ConfigTools::LoadConfig();
    Exceptions::Initialize(config->GetPropertyTree("diagnostics"));
    auto diagnostics = config->GetConfigNode<DiagnosticsConfig>();
    int updates = 0;
    diagnostics->UpdatedExternally().Subscribe([&] { ++updates; });
    EXPECT_TRUE(Exceptions::throwExceptions());

    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"diagnostics":{"throwExceptions":false}})", false));
    EXPECT_FALSE(diagnostics->throwExceptions);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Exceptions::throwExceptions());
    // The pointer is unchanged after the patch, so the holder of the old one sees the new values.
    EXPECT_EQ(config->GetConfigNode<DiagnosticsConfig>(), diagnostics);
    EXPECT_EQ(Stored("lastPatch.json"), "<none>");
}

TEST_F(ConfigToolsTest, ThrowPolicyWithoutTheDiagnosticsNodeThrows) {
    // Set to false first, so that the checks for true prove that Initialize itself changed the
    // policy, both for a null tree and for a tree without the value.
    Exceptions::SetThrowExceptions(false);
    Exceptions::Initialize(nullptr);
    EXPECT_TRUE(Exceptions::throwExceptions());
    Exceptions::SetThrowExceptions(false);
    Exceptions::Initialize(std::make_shared<PropertyTree>());
    EXPECT_TRUE(Exceptions::throwExceptions());
    EXPECT_EQ(Exceptions::throwExceptionsProperty()->Value(), "true");
}

// The first patch moves x from 0 to 1 and its counter is {"x":0}. The second puts x back to 0
// before it sets y from 5 to 2, yet its counter keeps x beside y. Setting x to 0 once more does no
// harm.
TEST_F(ConfigToolsTest, SecondPatchUndoesTheFirstAndItsCounterHoldsBothOriginals) {
    auto config = ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"x":0})");
    EXPECT_EQ(config->GetProperty("x")->Value(), "1");

    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"y":2})", true));
    EXPECT_EQ(config->GetProperty("x")->Value(), "0");
    EXPECT_EQ(config->GetProperty("y")->Value(), "2");
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"x":0,"y":5})");
    EXPECT_EQ(Stored("lastPatch.json"), R"({"y":2})");
    // The id is the MD5 of the patch text exactly as it was passed in.
    EXPECT_EQ(engine::Settings().GetString("Core_LastPatchId"),
              CryptographyUtility::MD5(R"({"y":2})"));
    EXPECT_EQ(engine::Settings().GetString("Core_PatchedConfigHash"), ConfigTools::GetConfigHash());

    // An empty patch takes everything back.
    EXPECT_TRUE(ConfigTools::ApplyPatch("{}", true));
    // Both sides are serialized from parsed trees, so differences in spacing do not matter.
    EXPECT_EQ(Text(*config), Text(*Json::GetPropertyTreeFromJson(BaseConfig)));
}

TEST_F(ConfigToolsTest, IdenticalPatchIsOnlyLogged) {
    ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    support::ConsoleCapture console;
    // False here means that nothing was done, not that the patch was bad; the log line tells the
    // two apart.
    EXPECT_FALSE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"New patch is identical to currently applied one"}));
}

TEST_F(ConfigToolsTest, AddedSubtreeIsRemovedByTheNextPatch) {
    auto config = ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"added":{"a":1,"b":[1]}})", true));
    // A null in a counter-patch marks a key that did not exist before, so undoing removes it
    // instead of restoring a value.
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"added":null})");
    EXPECT_TRUE(config->ContainsPropertyTreeKey("added"));
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"added":{"a":2},"x":3})", true));
    // "added" stays null although the first patch had already created it, because originals are
    // taken from the unpatched configuration.
    EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"added":null,"x":0})");
    EXPECT_EQ(config->GetProperty("added/a")->Value(), "2");
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"y":1})", true));
    EXPECT_FALSE(config->ContainsPropertyTreeKey("added"));
    EXPECT_EQ(config->GetProperty("x")->Value(), "0");
}

// Whatever the earlier patch created or replaced, the tree and its live nodes after a patch are
// what a start with that patch stored would load.
TEST_F(ConfigToolsTest, EachPatchLeavesWhatAStartWithItStoredWouldLoad) {
    const struct {
        const char* name;
        std::vector<const char*> patches;
    } cases[] = {
        {"into a subtree the first created",
         {R"({"added":{"a":1,"b":[1]}})", R"({"added":{"a":2}})"}},
        {"a leaf over a subtree the first created", {R"({"added":{"a":1}})", R"({"added":5})"}},
        {"a subtree over a leaf, then elsewhere", {R"({"x":{"deep":1}})", R"({"y":1})"}},
        {"a field the first added to a node",
         {R"({"PluginsRemoteHandlerConfig":{"useThisConfig":false,"coreDiffKey":"A"}})",
          R"({"PluginsRemoteHandlerConfig":{"coreDiffKey":"B"}})"}},
        {"a list the first lengthened", {R"({"list":{"2":3}})", R"({"list":{"0":9}})"}},
        {"three in a row", {R"({"added":{"a":1},"x":2})", R"({"added":{"b":2}})", "{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has to start from the unpatched configuration. A stored patch left by the
        // case before would be reapplied by the load below.
        fs::remove(dataDir() / "lastPatch.json");
        fs::remove(dataDir() / "lastCounterPatch.json");
        engine::Settings().DeleteAll();
        auto live = ConfigTools::LoadConfig(true);
        auto node = live->GetConfigNode<PluginsRemoteHandlerConfig>();
        int updates = 0;
        node->UpdatedExternally().Subscribe([&] { ++updates; });
        for (const char* patch : c.patches) {
            SCOPED_TRACE(patch);
            // The target is passed explicitly because the load that follows in this loop produces
            // a second configuration, while live has to go on collecting all the patches.
            ASSERT_TRUE(ConfigTools::ApplyPatch(*live, patch, true));
            auto started = ConfigTools::LoadConfig(true);
            EXPECT_EQ(Text(*live), Text(*started));
            EXPECT_EQ(
                Json::SerializeToString(*node),
                Json::SerializeToString(*started->GetConfigNode<PluginsRemoteHandlerConfig>()));
        }
        // Undoing the old patch and applying the new one may both touch this node, but its
        // listeners may hear of that only once. Cases that leave the node alone give zero, hence
        // an upper bound.
        EXPECT_LE(updates, static_cast<int>(c.patches.size())) << "at most once per patch";
    }
}

TEST_F(ConfigToolsTest, StoredPatchIsReappliedAtStartOnlyForTheSameBuild) {
    ConfigTools::LoadConfig();
    // An object patches a list by index, so {"1":7} replaces the second element and [1,2] becomes
    // [1,7].
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1,"list":{"1":7}})", true));

    auto relaunched = Relaunch();
    EXPECT_EQ(relaunched->GetProperty("x")->Value(), "1");
    EXPECT_EQ(Text(*relaunched->GetPropertyTree("list")), "[1,7]");

    // A patch stored by an older build is wiped.
    engine::Settings().SetString("Core_PatchedConfigHash", "0123456789abcdef0123456789abcdef");
    support::ConsoleCapture console;
    relaunched = Relaunch();
    EXPECT_EQ(relaunched->GetProperty("x")->Value(), "0");
    EXPECT_EQ(Stored("lastPatch.json"), "<none>");
    EXPECT_EQ(Stored("lastCounterPatch.json"), "<none>");
    EXPECT_EQ(engine::Settings().GetString("Core_PatchedConfigHash"), "");
    EXPECT_EQ(engine::Settings().GetString("Core_LastPatchId"), "");
    // A patch from another build is an expected situation, so it is wiped without a log line.
    EXPECT_TRUE(console.texts().empty());
}

// The stored settings say which build a stored patch belongs to; when they cannot be opened,
// the patch is neither applied nor deleted, and a new patch is not stored over it.
TEST_F(ConfigToolsTest, StoredPatchIsKeptWhileTheStoredSettingsCannotBeOpened) {
    ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    const fs::path settings = dataDir() / "settings.db";
    const fs::path aside = dataDir() / "settings-aside";
    // Relaunch is not used here because the settings files have to be swapped between the restart
    // and the load.
    Restart();
    CacheRuntimeValues();
    fs::create_directories(aside);
    // SQLite keeps a write-ahead log and a shared-memory file beside the database. They are moved
    // together with it, so that data still in the log is not lost.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(settings.string() + suffix)) {
            fs::rename(settings.string() + suffix, aside / (std::string("settings.db") + suffix));
        }
    }
    // A directory under the database's name makes opening it fail, which the check on persistent()
    // below confirms before anything else is tested.
    fs::create_directories(settings);
    {
        support::ConsoleCapture console;
        auto config = ConfigTools::LoadConfig(true);
        ASSERT_FALSE(engine::Settings().persistent());
        EXPECT_EQ(config->GetProperty("x")->Value(), "0");
        EXPECT_EQ(Stored("lastPatch.json"), R"({"x":1})");
        EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"x":0})");
        // Fatal, because the next two checks index into the list. The settings store reports
        // first, then the patch loader.
        ASSERT_EQ(console.texts().size(), 2u);
        EXPECT_NE(console.texts()[0].find("kept in memory only"), std::string::npos);
        EXPECT_NE(console.texts()[1].find("patch is kept but not applied"), std::string::npos);

        // Still succeeds, since the merge in memory works; only the storing is skipped, so the
        // older patch stays on disk.
        EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"y":2})", true));
        EXPECT_EQ(config->GetProperty("y")->Value(), "2") << "in force until the game ends";
        EXPECT_EQ(Stored("lastPatch.json"), R"({"x":1})");
    }
    Restart();
    fs::remove_all(settings);
    for (const auto& entry : fs::directory_iterator(aside)) {
        fs::rename(entry.path(), dataDir() / entry.path().filename());
    }
    // With the database back, the hash matches again and the kept patch gives x as 1, while y is
    // back at 5 because its patch lived only in memory.
    auto config = Relaunch();
    EXPECT_EQ(config->GetProperty("x")->Value(), "1");
    EXPECT_EQ(config->GetProperty("y")->Value(), "5");
}

TEST_F(ConfigToolsTest, DamagedStoredPatchAtStartIsLoggedAndDropped) {
    ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    // Cuts the file short but leaves the settings as they were, so the patch passes the build
    // check and fails only when it is parsed.
    std::ofstream(dataDir() / "lastPatch.json") << R"({"x":)";
    support::ConsoleCapture console;
    auto relaunched = Relaunch();
    EXPECT_EQ(relaunched->GetProperty("x")->Value(), "0");
    ASSERT_EQ(console.texts().size(), 1u);
    // Only the start is compared, as the rest of the message depends on where parsing stopped.
    EXPECT_TRUE(console.texts()[0].starts_with(
        "Unable to apply patch. Invalid json format. Details in exception:\nJSON error at"));
    EXPECT_EQ(Stored("lastPatch.json"), "<none>");
    EXPECT_EQ(engine::Settings().GetString("Core_LastPatchId"), "");
}

TEST_F(ConfigToolsTest, RejectedPatchesLeaveEverythingAsItWas) {
    auto config = ConfigTools::LoadConfig();
    auto diagnostics = config->GetConfigNode<DiagnosticsConfig>();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    const std::string before = Text(*config);
    // These cover a cut-off object, a duplicate key, a number and an object where a bool belongs,
    // a list at the top level and an invalid escape. In the two with a wrong type, y comes before
    // the bad value, so a patch applied up to the error would leave y at 1 and fail the tree
    // comparison.
    for (const char* patch : {
             R"({"x":2,)",
             R"({"x":2,"x":3})",
             R"({"y":1,"diagnostics":{"throwExceptions":7}})",
             R"({"y":1,"diagnostics":{"throwExceptions":{"a":1}}})",
             R"([1,2])",
             R"({"y":"\q"})",
         }) {
        support::ConsoleCapture console;
        EXPECT_FALSE(ConfigTools::ApplyPatch(patch, true)) << patch;
        EXPECT_EQ(Text(*config), before) << patch;
        // The live node is checked as well as the tree, since a patch has to update both.
        EXPECT_TRUE(diagnostics->throwExceptions);
        EXPECT_EQ(Stored("lastPatch.json"), R"({"x":1})");
        EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"x":0})");
        ASSERT_EQ(console.texts().size(), 1u) << patch;
        EXPECT_TRUE(console.texts()[0].starts_with(
            "Unable to apply patch. Invalid json format. Details in exception:\n"))
            << console.texts()[0];
    }
    EXPECT_EQ(engine::Settings().GetString("Core_LastPatchId"),
              CryptographyUtility::MD5(R"({"x":1})"));
}

TEST_F(ConfigToolsTest, MissingCounterPatchRefusesTheMerge) {
    auto config = ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    // Without this file the original value of x is unknown, so the first patch cannot be undone
    // and the second must be refused before it changes anything.
    fs::remove(dataDir() / "lastCounterPatch.json");
    support::ConsoleCapture console;
    EXPECT_FALSE(ConfigTools::ApplyPatch(R"({"y":2})", true));
    EXPECT_EQ(config->GetProperty("y")->Value(), "5");
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"Can't load last patch's counter-patch. To prevent data "
                                        "corruption, merge won't happen!"}));
}

TEST_F(ConfigToolsTest, PatchThatCannotBeStoredHalfWayLeavesEverythingAsItWas) {
    auto config = ConfigTools::LoadConfig();
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"x":1})", true));
    const std::string before = Text(*config);
    // Each obstacle stops the save at another step: writing the second temporary file, or
    // moving the old patch aside after the old counter was already moved.
    for (const char* obstacle : {"lastPatch.json.tmp/blocked", "lastPatch.json.bak/blocked"}) {
        SCOPED_TRACE(obstacle);
        // Creates a non-empty directory under the name that the save needs for a file, which makes
        // that step fail. In the second round the failure comes after the old counter was moved,
        // so that move has to be rolled back.
        fs::create_directories(dataDir() / obstacle);
        support::ConsoleCapture console;
        EXPECT_FALSE(ConfigTools::ApplyPatch(R"({"y":2})", true));
        EXPECT_EQ(Text(*config), before);
        EXPECT_EQ(Stored("lastPatch.json"), R"({"x":1})");
        EXPECT_EQ(Stored("lastCounterPatch.json"), R"({"x":0})");
        EXPECT_FALSE(fs::exists(dataDir() / "lastCounterPatch.json.tmp"));
        EXPECT_EQ(engine::Settings().GetString("Core_LastPatchId"),
                  CryptographyUtility::MD5(R"({"x":1})"));
        EXPECT_EQ(console.texts(),
                  (std::vector<std::string>{
                      "Could not save patch on the disk because of I/O Exception"}));
        // The parent is the blocking directory itself. If it stayed, the next round would stop at
        // the first obstacle again, and the final patch could not be stored.
        fs::remove_all(dataDir() / fs::path(obstacle).parent_path());
    }
    // The same patch now goes through, so the failed attempts did not record it as the current
    // one, which would have made it count as identical.
    EXPECT_TRUE(ConfigTools::ApplyPatch(R"({"y":2})", true));
    EXPECT_EQ(config->GetProperty("y")->Value(), "2");
}

TEST_F(ConfigToolsTest, CorruptConfigurationFileStopsLoading) {
    // SetUp has already started the engine with a valid file, so the broken one takes effect
    // through the relaunch below.
    WriteConfig(R"({"x":)");
    support::ConsoleCapture console;
    // Unlike a damaged stored patch, which is dropped, a damaged base file leaves nothing to fall
    // back on, so the error is logged and then thrown.
    EXPECT_THROW(Relaunch(), InvalidJsonFormatException);
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{"Corrupted config file. Check config.json."}));
}

TEST_F(ConfigToolsTest, MissingConfigurationFileGivesAnEmptyConfiguration) {
    fs::remove(assets_ / "Core" / "config.json");
    support::ConsoleCapture console;
    auto config = Relaunch();
    // A missing file is milder than a corrupt one: the caller gets a usable, empty configuration
    // and one log line, with no exception.
    EXPECT_TRUE(config->Empty());
    EXPECT_EQ(console.texts(), (std::vector<std::string>{"Local config not found"}));
}

}  // namespace
}  // namespace framework
