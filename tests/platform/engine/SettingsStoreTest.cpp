/*
 * Drives SettingsStore through real files: values are written, the store is destroyed, and a
 * second one opened on the same path shows what reached the disk. The fixture gives each test its
 * own temporary folder and collects console errors, and its teardown fails a test that logged an
 * error without announcing it first. Later tests kill a process while it writes, damage the
 * database in several ways, or point the store at a location it can't use. The inner scopes in the
 * test bodies matter, because they decide when a store is closed.
 */
#include "platform/engine/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Sample = std::variant<int, float, std::string>;

// The type held by the sample picks the setter, so one table can drive all three. std::get_if
// yields null for a type that isn't held, which leaves only std::string for the last branch.
void Set(SettingsStore& store, const std::string& key, const Sample& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// Reads the key with the getter of the expected type and a default that differs from the value,
// so a missing key cannot pass. Floats compare bit for bit, except that any NaN matches a NaN.
::testing::AssertionResult Holds(const SettingsStore& store, const std::string& key,
                                 const Sample& expected) {
    if (const int* number = std::get_if<int>(&expected)) {
        // Flipping the lowest bit gives a different int for every input and can't overflow: 1250
        // becomes 1251, and the smallest int becomes its neighbour, where subtracting one would be
        // undefined.
        int actual = store.GetInt(key, *number ^ 1);
        if (actual == *number) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << key << " holds " << actual;
    }
    if (const float* real = std::get_if<float>(&expected)) {
        // When a NaN is expected, a NaN fallback would let a missing key pass, so 1.0 stands in.
        // In the other cases NaN works because its bits match no ordinary number. Comparing bits
        // also tells 0.0 from -0.0, which == treats as equal.
        float fallback = std::isnan(*real) ? 1.0f : std::numeric_limits<float>::quiet_NaN();
        float actual = store.GetFloat(key, fallback);
        bool same = std::isnan(*real) ? std::isnan(actual)
                                      : std::bit_cast<std::uint32_t>(actual) ==
                                            std::bit_cast<std::uint32_t>(*real);
        if (same) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << key << " holds " << actual;
    }
    const auto& text = std::get<std::string>(expected);
    std::string actual = store.GetString(key, text + "?");
    if (actual == text) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << key << " holds \"" << actual << "\"";
}

// A file that can't be opened gives an empty string rather than an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff offset = 0) {
    // Opening for both reading and writing keeps the existing content, so only the bytes from the
    // offset onwards are replaced and the rest of a database survives. That mode fails when the
    // file doesn't exist, hence the second attempt, which creates it. Parent folders are not
    // created.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        out.open(file, std::ios::binary | std::ios::out);
    }
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "airtime-settings-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the pattern holds the real folder
        // name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        folder_ = pattern;
        // The profile folder isn't created here, so a store opened on this path has to create its
        // parent folder too.
        file_ = folder_ / "profile" / "settings.db";
        // The callback captures the fixture, so it must be removed before the fixture is
        // destroyed. The message is a view, and emplace_back copies it into a string that outlives
        // the call.
        listener_ = Console::AddListener([this](ConsoleLevel level, std::string_view message) {
            if (level == ConsoleLevel::Error) {
                errors_.emplace_back(message);
            }
        });
    }

    // Runs after the test body's locals are gone, so errors logged while a store closes are still
    // counted. Echo is shared console state and is switched back on for the tests that follow.
    void TearDown() override {
        Console::RemoveListener(listener_);
        Console::SetEcho(true);
        if (!expectErrors_) {
            EXPECT_THAT(errors_, IsEmpty());
        }
        fs::remove_all(folder_);
    }

    // Call this before opening the store that is going to fail: it turns off the echo as well as
    // the check in TearDown. The errors are still collected, so the test can inspect them.
    void ExpectErrors() {
        expectErrors_ = true;
        Console::SetEcho(false);
    }

    // Finds databases that were set aside, anywhere below the test folder. Write-ahead logs
    // bearing the same marker are skipped, so that each database counts once. Directory iteration
    // has no fixed order, hence the sort.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal")) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> errors_;

private:
    int listener_ = 0;
    bool expectErrors_ = false;
};

// Holds the extremes of each type and text that is easily mangled. The string with the embedded
// nul needs its explicit length of 12 (6 + 1 + 5), since building it from the literal alone would
// stop at "before".
const std::vector<std::pair<std::string, Sample>>& Samples() {
    static const std::vector<std::pair<std::string, Sample>> samples = {
        {"coins", 1250},
        {"zero", 0},
        {"negative", -1},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"volume", 0.75f},
        {"float max", std::numeric_limits<float>::max()},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float negative", -123.456f},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"car", std::string("monster-truck")},
        {"empty text", std::string()},
        {"embedded nul", std::string("before\0after", 12)},
        {"long text", std::string(200000, 'x')},
        {"sql text", std::string("'); DROP TABLE settings; --")},
    };
    return samples;
}

TEST_F(SettingsStoreTest, EveryValueSurvivesReopening) {
    {
        SettingsStore store(file_);
        EXPECT_TRUE(store.persistent());
        for (const auto& [key, value] : Samples()) {
            Set(store, key, value);
            EXPECT_TRUE(Holds(store, key, value));
        }
        // A default string_view has a null data pointer as well as zero length, and it must still
        // work as a key.
        store.SetInt(std::string_view(), 17);
    }
    SettingsStore reopened(file_);
    for (const auto& [key, value] : Samples()) {
        EXPECT_TRUE(Holds(reopened, key, value));
    }
    EXPECT_EQ(reopened.GetInt(""), 17);
}

// The two accented keys look the same on screen but differ in UTF-8: C3 A9 against 65 CC 81. If
// the store merged them, the second write would replace the first and the first key would read
// back as 2.
TEST_F(SettingsStoreTest, UnicodeKeysAndValuesSurviveReopeningAsExactBytes) {
    const std::vector<std::pair<std::string, Sample>> samples = {
        {"Münzen", 42},
        {"車の選択", std::string("トラック")},
        {"🚗 speed", 88.5f},
        {"label", std::string("Ünïcödé ✓ 🏁")},
        // Keys are bytes: no case folding and no normalisation.
        {"\u00e9", 1},
        {"e\u0301", 2},
        {"COINS", 3},
        {"coins", 4},
    };
    {
        SettingsStore store(file_);
        for (const auto& [key, value] : samples) {
            Set(store, key, value);
        }
    }
    SettingsStore reopened(file_);
    for (const auto& [key, value] : samples) {
        EXPECT_TRUE(Holds(reopened, key, value));
    }
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    {
        SettingsStore store(file_);
        store.SetInt("int", 7);
        store.SetFloat("float", 2.5f);
        store.SetString("string", "text");
    }
    SettingsStore store(file_);
    // Each flag says whether that getter is expected to fall back to its default. For "int",
    // GetInt returns the stored 7, which isn't -5, so its flag is false, while the other two
    // getters must return their defaults.
    struct Case {
        const char* key;
        bool intDefault, floatDefault, stringDefault;
    };
    for (const Case& c : {Case{"int", false, true, true}, Case{"float", true, false, true},
                          Case{"string", true, true, false}, Case{"missing", true, true, true}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -5) == -5, c.intDefault);
        EXPECT_EQ(store.GetFloat(c.key, -5.0f) == -5.0f, c.floatDefault);
        EXPECT_EQ(store.GetString(c.key, "fallback") == "fallback", c.stringDefault);
    }
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(SettingsStoreTest, OverwritingWithAnotherTypeReplacesTheValue) {
    const std::vector<Sample> sequence = {5, std::string("five"), 5.5f, -5};
    // Each step opens the file left by the previous one, so the new type has to replace a value
    // that is already on disk, not just one set by the same store.
    for (std::size_t step = 0; step < sequence.size(); ++step) {
        SCOPED_TRACE(step);
        {
            SettingsStore store(file_);
            Set(store, "key", sequence[step]);
            EXPECT_TRUE(Holds(store, "key", sequence[step]));
        }
        SettingsStore reopened(file_);
        EXPECT_TRUE(Holds(reopened, "key", sequence[step]));
        // At the 5.5f step this shows that the earlier "five" is gone and not merely hidden behind
        // the float.
        if (!std::holds_alternative<std::string>(sequence[step])) {
            EXPECT_EQ(reopened.GetString("key", "none"), "none");
        }
    }
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeleted) {
    {
        SettingsStore store(file_);
        store.SetInt("a", 1);
        store.SetFloat("b", 2);
        store.SetString("c", "3");
        store.DeleteKey("b");
        // Deleting a key that was never set must neither create it nor log an error; TearDown
        // would catch the latter.
        store.DeleteKey("never set");
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("never set"));
    }
    {
        SettingsStore store(file_);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("c"));
        // The store must stay usable after DeleteAll, and the clearing must not swallow a value
        // set afterwards.
        store.SetInt("after", 9);
    }
    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(SettingsStoreTest, SaveLeavesEverythingInTheDatabaseFileItself) {
    SettingsStore store(file_);
    for (const auto& [key, value] : Samples()) {
        Set(store, key, value);
    }
    // The store is still open at this point, so closing it can't be what moved the values into the
    // main file.
    EXPECT_TRUE(store.Save());
    // A copy of the main file alone, without its write-ahead log, must hold every value.
    fs::path copy = folder_ / "copy.db";
    fs::copy_file(file_, copy);
    SettingsStore copied(copy);
    for (const auto& [key, value] : Samples()) {
        EXPECT_TRUE(Holds(copied, key, value));
    }
}

// Returns false at end of pipe, on a read error or on a partial read. A read interrupted by a
// signal is retried, so it isn't mistaken for the end.
bool ReadIndex(int descriptor, int& index) {
    ssize_t got;
    do {
        got = read(descriptor, &index, sizeof index);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof index);
}

// The child reports an index through the pipe only after both of its sets have returned, so every
// index the parent receives names a pair that must survive the kill.
TEST_F(SettingsStoreTest, AKilledProcessKeepsEverySetItCompleted) {
    constexpr int kSignalledBeforeKill = 200;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only plain work here: the child writes until it is killed and never closes the store.
        close(report[0]);
        SettingsStore store(file_);
        for (int index = 0;; ++index) {
            store.SetInt("int/" + std::to_string(index), index * 7);
            store.SetString("text/" + std::to_string(index), "value " + std::to_string(index));
            // _exit leaves at once without running destructors, so a child whose pipe breaks
            // neither closes the store nor carries on into the rest of the test program.
            if (write(report[1], &index, sizeof index) != static_cast<ssize_t>(sizeof index)) {
                _exit(1);
            }
        }
    }
    // The parent has to drop its own write end, or the pipe would never report its end and the
    // draining loop below would block forever.
    close(report[1]);
    int completed = -1;
    int index = 0;
    // Indices start at 0, so completed + 1 is the number of finished rounds; the loop stops once
    // index 199 has arrived, or earlier if the child dies.
    while (completed + 1 < kSignalledBeforeKill && ReadIndex(report[0], index)) {
        completed = index;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child may have finished more rounds before the signal took effect. Their indices are
    // still buffered in the pipe, and those rounds are held to the same promise.
    while (ReadIndex(report[0], index)) {
        completed = index;
    }
    close(report[0]);
    // Death by SIGKILL proves that the store was never closed in an orderly way; a child that left
    // through _exit would fail here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(completed + 1, kSignalledBeforeKill);

    SettingsStore reopened(file_);
    for (int i = 0; i <= completed; ++i) {
        // The default of -1 can't equal i * 7, which is never negative, so a lost key fails the
        // check.
        ASSERT_EQ(reopened.GetInt("int/" + std::to_string(i), -1), i * 7) << i;
        ASSERT_EQ(reopened.GetString("text/" + std::to_string(i)), "value " + std::to_string(i))
            << i;
    }
}

struct Damage {
    // Becomes part of the test name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    void (*apply)(const fs::path& file);
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void WriteGarbage(const fs::path& file) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i) {
        garbage.push_back(static_cast<char>((i * 131 + 7) % 251));
    }
    WriteBytes(file, garbage);
}

// The store is destroyed on return, so the callers can alter the file without an open connection
// to it.
void FillDatabase(const fs::path& file) {
    SettingsStore store(file);
    for (int i = 0; i < 300; ++i) {
        store.SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
}

void BreakTheKeyIndexPage(const fs::path& file) {
    FillDatabase(file);
    // In a file whose first table is the settings table, page 2 is its root and page 3 the root
    // of its key index.
    constexpr std::streamoff kPageSize = 4096;
    // Pages are numbered from 1, so page 3 starts at byte 8192, which is 2 * 4096. Only that page
    // is overwritten.
    WriteBytes(file, std::string(kPageSize, '\xA5'), 2 * kPageSize);
}

void RenameOneIndexEntry(const fs::path& file) {
    FillDatabase(file);
    // "key 150" is stored twice: in its row, followed by a kind byte and the value's 'v's, and in
    // the key index. Changing only the index copy leaves every page well formed, so nothing but
    // the integrity check sees that the index disagrees with the table.
    std::string bytes = ReadBytes(file);
    for (auto at = bytes.find("key 150"); at != std::string::npos;
         at = bytes.find("key 150", at + 1)) {
        // The name takes 7 characters and the kind byte follows, so a row has its value at offset
        // 8. A match without 'v's there is the index copy, and its 'y' turns into 'z'. The length
        // stays the same, so no other byte moves.
        if (bytes.compare(at + 8, 4, "vvvv") != 0) {
            bytes[at + 2] = 'z';
        }
    }
    WriteBytes(file, bytes);
}

class SettingsStoreDamageTest : public SettingsStoreTest,
                                public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsStoreDamageTest, IsMovedAsideReportedAndReplaced) {
    ExpectErrors();
    // WriteBytes can't create folders, and in the first round no store has been opened yet to do
    // so.
    fs::create_directories(file_.parent_path());
    std::vector<std::string> damagedBytes;
    // The second round damages the replacement made in the first, which shows that a second copy
    // set aside doesn't overwrite the earlier one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GetParam().apply(file_);
        damagedBytes.push_back(ReadBytes(file_));
        // Some kinds of damage open a store of their own first, so the list is emptied to leave
        // only what the next open reports.
        errors_.clear();
        {
            SettingsStore store(file_);
            ASSERT_THAT(errors_, ElementsAre(HasSubstr(file_.string())));
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.HasKey("key 0"));
            store.SetInt("fresh", round);
        }
        SettingsStore reopened(file_);
        EXPECT_EQ(reopened.GetInt("fresh", -1), round);
        // Still the single error from the first open: the replacement must open without another
        // report.
        EXPECT_THAT(errors_, SizeIs(1));
    }
    // Both damaged copies are kept, each with the bytes it had.
    std::vector<fs::path> aside = AsideFiles();
    ASSERT_THAT(aside, SizeIs(2));
    std::vector<std::string> asideBytes = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    // The copies are sorted by name, which need not follow the order of the rounds, so the
    // comparison ignores order.
    EXPECT_THAT(asideBytes, ::testing::UnorderedElementsAreArray(damagedBytes));
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsStoreDamageTest,
                         ::testing::Values(Damage{"GarbageBytes", WriteGarbage},
                                           Damage{"BrokenIndexPage", BreakTheKeyIndexPage},
                                           Damage{"IndexDisagreesWithTable", RenameOneIndexEntry}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AnUnusableLocationIsReportedAndTheStoreWorksInMemory) {
    ExpectErrors();
    struct Case {
        const char* name;
        fs::path file;
    };
    // One location has a plain file where a parent folder is needed, the other has a folder where
    // the database should be.
    WriteBytes(folder_ / "plain-file", "not a folder");
    fs::create_directories(folder_ / "a-folder.db");
    for (const Case& c : {Case{"folder is a file", folder_ / "plain-file" / "settings.db"},
                          Case{"database is a folder", folder_ / "a-folder.db"}}) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        SettingsStore store(c.file);
        EXPECT_THAT(errors_, ElementsAre(HasSubstr(c.file.string())));
        EXPECT_FALSE(store.persistent());
        store.SetInt("coins", 3);
        store.SetString("car", "jeep");
        EXPECT_EQ(store.GetInt("coins"), 3);
        EXPECT_EQ(store.GetString("car"), "jeep");
        store.DeleteKey("coins");
        EXPECT_FALSE(store.HasKey("coins"));
        // Save has to admit that nothing was stored, but without logging again: the error count
        // below stays at one.
        EXPECT_FALSE(store.Save()) << "nothing in memory is durable";
        EXPECT_THAT(errors_, SizeIs(1));
    }
    // The folder in the way must be left as it was, neither replaced nor set aside like a damaged
    // database.
    EXPECT_TRUE(fs::is_directory(folder_ / "a-folder.db"));
    EXPECT_THAT(AsideFiles(), IsEmpty());
}

}  // namespace
}  // namespace engine
