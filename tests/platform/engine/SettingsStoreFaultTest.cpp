/*
 * Puts the settings store through kills, failed writes, locks and failed opens, and checks what
 * the file holds afterwards. The usual subject is Purchase, two values written in one transaction,
 * which must reach the file together or not at all. FaultyDisk injects the faults and counts write
 * points; its state is shared, so the fixture resets it before and after each test. Results are
 * read back through a newly opened store, so that values still waiting in memory cannot hide a
 * failed write. Console messages are sorted into errors and notes for the tests to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FaultyDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing_support::FaultyDisk;

constexpr const char* kCoins = "coinsValueString";
constexpr const char* kLevel = "engineUpgradeIndex";

// The two halves of a purchase: the coins spent and the level bought.
void Purchase(SettingsStore& store, const std::function<void()>& betweenTheHalves = {}) {
    // The transaction ends when this object goes out of scope, after both values are set. A
    // failure in between therefore finds neither of them in the file.
    SettingsTransaction purchase(store);
    store.SetString(kCoins, "40");
    // Calling an empty std::function throws, so the default argument has to be tested for first.
    if (betweenTheHalves) {
        betweenTheHalves();
    }
    store.SetInt(kLevel, 6);
}

class SettingsStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultyDisk::Install();
        FaultyDisk::Reset();
        folder_ = testing_support::MakeTempFolder("airtime-settings-faults");
        file_ = folder_ / "settings.db";
        listener_ = Console::AddListener([this](ConsoleLevel level, std::string_view message) {
            (level == ConsoleLevel::Error ? errors_ : notes_).emplace_back(message);
        });
        Console::SetEcho(false);
    }

    void TearDown() override {
        // Clears faults that a test left set, so they cannot touch the clean-up or the next test.
        FaultyDisk::Reset();
        // The listener holds a pointer to this fixture and must not outlive it.
        Console::RemoveListener(listener_);
        Console::SetEcho(true);
        fs::remove_all(folder_);
    }

    // The balance and the level the file holds, read by a fresh store.
    std::pair<std::string, int> Stored() const {
        SettingsStore store(file_);
        // The fallbacks differ from the values in both kBefore and kAfter, so a missing key cannot
        // pass for either state.
        return {store.GetString(kCoins, "none"), store.GetInt(kLevel, -1)};
    }

    void StoreBeforeThePurchase() const {
        SettingsStore store(file_);
        store.SetString(kCoins, "100");
        store.SetInt(kLevel, 5);
        store.Save();
    }

    // Runs `child` in a forked process that opens the store and counts write points from 0.
    int InChild(const std::function<void(SettingsStore&)>& child) const {
        // The child opens its own store, because an SQLite connection must not be carried across a
        // fork. Only the file and the exit status come back: messages the child collects go into
        // its own copy of the lists.
        pid_t pid = fork();
        if (pid == 0) {
            {
                SettingsStore store(file_);
                // Follows the opening of the store, so that writes made while opening do not shift
                // the numbering.
                FaultyDisk::Reset();
                child(store);
            }
            // Ends the child without running destructors or the test framework's exit code. That
            // is why the store sits in an inner block, which closes it first.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> errors_;
    std::vector<std::string> notes_;

private:
    int listener_ = 0;
};

const std::pair<std::string, int> kBefore{"100", 5};
const std::pair<std::string, int> kAfter{"40", 6};

bool Killed(int status) {
    // The signal number has a meaning only if the process was ended by a signal, so that is tested
    // first.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(SettingsStoreFaultTest, AKillAnywhereInAPurchaseKeepsBothHalvesOrNeither) {
    StoreBeforeThePurchase();
    int status =
        InChild([](SettingsStore& store) { Purchase(store, [] { kill(getpid(), SIGKILL); }); });
    ASSERT_TRUE(Killed(status)) << status;
    EXPECT_EQ(Stored(), kBefore) << "killed between the halves";

    int killedAt = 0;
    // Tries one later write point per round until the child finishes before reaching it. The upper
    // limit only keeps the loop finite.
    for (int point = 1; point < 100; ++point) {
        SCOPED_TRACE(point);
        // Puts back 100 and 5, since the round before may have left the purchase in the file.
        StoreBeforeThePurchase();
        status = InChild([point](SettingsStore& store) {
            FaultyDisk::KillAtWritePoint(point);
            Purchase(store);
            store.Save();
        });
        const auto stored = Stored();
        if (!Killed(status)) {
            // A child that was not killed must have ended normally; a crash or another exit code
            // would otherwise count as a finished purchase.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(stored, kAfter) << "the purchase and Save ran whole";
            break;
        }
        // Holds the last point that really killed the child, so the check after the loop fails if
        // the kills never took place.
        killedAt = point;
        EXPECT_TRUE(stored == kBefore || stored == kAfter)
            << "coins " << stored.first << ", level " << stored.second;
    }
    EXPECT_GE(killedAt, 2) << "the commit and the Save each write at least once";
    EXPECT_THAT(errors_, IsEmpty());
}

struct FailureCase {
    const char* name;
    int code;
    // How the pending changes are given their next chance: "change", "save", or "quit" (the
    // store closes while the disk still fails).
    const char* retry;
};

// Found by the test framework through the namespace of FailureCase, so failures show the case's
// name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FailedWriteTest : public SettingsStoreFaultTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedWriteTest, StaysPendingIsSaidOnceAndLandsAtTheNextChance) {
    // A std::string makes the comparisons below go by content; comparing two char pointers would
    // compare addresses.
    const std::string retry = GetParam().retry;
    {
        SettingsStore store(file_);
        store.SetInt("before", 1);
        FaultyDisk::FailWrites(GetParam().code);
        Purchase(store);
        store.DeleteKey("before");
        store.SetInt("after", 2);
        // Three commits fail here, the purchase, the delete and the last set, but only the first
        // is reported.
        ASSERT_THAT(errors_, ElementsAre(HasSubstr("kept and tried again")));
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_EQ(store.GetString(kCoins), "40") << "the game goes on with what it has";
        {
            // A second store sees only what was committed, while the first one answers from its
            // pending changes.
            SettingsStore peek(file_);
            EXPECT_EQ(peek.GetInt("before"), 1) << "the file still holds the last commit";
            EXPECT_FALSE(peek.HasKey(kCoins));
        }
        if (retry == "change") {
            FaultyDisk::Reset();
            store.SetInt("later", 3);
        } else if (retry == "save") {
            FaultyDisk::Reset();
            store.Save();
        }
        // A new change or a Save carries the older changes with it. In the quit case nothing was
        // reset, so they are still pending when the block ends and closes the store.
        EXPECT_EQ(store.hasPendingChanges(), retry == "quit");
    }
    // Writes must work again before the file is reopened; for the quit case this comes after the
    // store has already given up its changes.
    FaultyDisk::Reset();
    SettingsStore reopened(file_);
    if (retry == "quit") {
        EXPECT_THAT(errors_, ElementsAre(HasSubstr("kept and tried again"), HasSubstr("are lost")));
        EXPECT_EQ(reopened.GetInt("before"), 1);
        EXPECT_FALSE(reopened.HasKey(kCoins));
        return;
    }
    // Success after a retry is told as a note, so the error count stays at one.
    EXPECT_THAT(errors_, SizeIs(1));
    EXPECT_THAT(notes_, Contains(HasSubstr("stored in " + file_.string() + " now")));
    EXPECT_EQ(reopened.GetString(kCoins), "40");
    EXPECT_EQ(reopened.GetInt(kLevel), 6);
    EXPECT_FALSE(reopened.HasKey("before"));
    EXPECT_EQ(reopened.GetInt("after"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FailedWriteTest,
    ::testing::Values(FailureCase{"FullDiskThenAChange", SQLITE_FULL, "change"},
                      FailureCase{"IoErrorThenSave", SQLITE_IOERR_WRITE, "save"},
                      FailureCase{"StillFullAtQuit", SQLITE_FULL, "quit"}),
    [](const auto& info) { return std::string(info.param.name); });

// Small limits keep the failing tests short. The 3 is the number of attempts to open the file.
constexpr SettingsStore::Options kQuickOptions{20, 3, std::chrono::milliseconds(1)};

// Another program (a backup, a shell on the file) holds the write lock.
class Holder {
public:
    explicit Holder(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write
        // and lock nobody out.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~Holder() { sqlite3_close(db_); }
    void Release() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(SettingsStoreFaultTest, ALockedStoreKeepsTheChangeUntilTheLockIsGone) {
    {
        SettingsStore store(file_, kQuickOptions);
        // A first commit goes through before the lock is taken, so the error that follows comes
        // from the lock.
        store.SetInt("a", 1);
        Holder holder(file_);
        Purchase(store);
        ASSERT_THAT(errors_, ElementsAre(HasSubstr("locked")));
        EXPECT_TRUE(store.hasPendingChanges());
        holder.Release();
        // No new change is made, so it is Save alone that writes the purchase left waiting.
        store.Save();
        EXPECT_FALSE(store.hasPendingChanges());
    }
    EXPECT_EQ(Stored(), kAfter);
    EXPECT_THAT(errors_, SizeIs(1));
}

TEST_F(SettingsStoreFaultTest, ALockHeldShorterThanTheBusyTimeoutOnlyDelaysTheWrite) {
    // The long busy timeout outlasts the 50 ms for which the other thread holds the lock.
    SettingsStore store(file_, {2000, 3, std::chrono::milliseconds(1)});
    store.SetInt("a", 1);
    std::promise<void> locked;
    std::thread other([this, &locked] {
        Holder holder(file_);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        holder.Release();
    });
    // Waits until the lock is really held; otherwise the purchase could finish first and the test
    // would prove nothing.
    locked.get_future().wait();
    Purchase(store);
    // Must come before the end of the test: destroying a thread that was not joined ends the
    // program, and the thread uses locals of this test.
    other.join();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsStoreFaultTest, AFileThatWillNotOpenIsTriedAgainBeforeTheStoreKeepsToMemory) {
    const struct {
        int failedOpens;
        // With 3 attempts, two failures leave one that succeeds, while three use them all up and
        // the store works without the file.
        bool persistent;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failedOpens);
        errors_.clear();
        FaultyDisk::Reset();
        FaultyDisk::FailOpens(c.failedOpens);
        SettingsStore store(file_, kQuickOptions);
        EXPECT_EQ(store.persistent(), c.persistent);
        if (c.persistent) {
            EXPECT_THAT(errors_, IsEmpty());
        } else {
            EXPECT_THAT(errors_,
                        ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr("3 attempts"),
                                          HasSubstr("kept in memory only"))));
        }
    }
}

TEST_F(SettingsStoreFaultTest, ATransactionReachesTheFileOnlyWhenTheOutermostOneEnds) {
    SettingsStore store(file_);
    // Starts the count at 0 after opening, so the checks below see only writes made by the
    // transaction.
    FaultyDisk::Reset();
    {
        SettingsTransaction outer(store);
        store.SetInt("a", 1);
        {
            SettingsTransaction inner(store);
            store.SetInt("b", 2);
            store.DeleteKey("a");
        }
        // The inner transaction has ended here, but the outer one is still open, so nothing has
        // been written yet.
        EXPECT_EQ(store.GetInt("b"), 2) << "reads see a change at once";
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.hasPendingChanges());
        EXPECT_EQ(FaultyDisk::WritePoints(), 0);
    }
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_GT(FaultyDisk::WritePoints(), 0);
    SettingsStore reopened(file_);
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

}  // namespace
}  // namespace engine
