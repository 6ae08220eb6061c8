/*
 * Checks the small utility classes one test at a time: hashing, guid succession, the counting
 * semaphore, list helpers, platform lookup, the object pool and the task worker. Most tests feed a
 * table of inputs to a call and compare the results, while the semaphore, pool and worker tests
 * walk one object through a sequence in which each step relies on the state left by the previous
 * one. Two tests change process-wide settings, the throw switch and the platform resource reader,
 * and set them back before they end.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/pools/ObjectPool.h"
#include "framework/utility/CryptographyUtility.h"
#include "framework/utility/ExtensionMethods.h"
#include "framework/utility/Platform.h"
#include "framework/utility/Semaphore.h"
#include "framework/utility/SimpleGuid.h"
#include "framework/utility/Worker.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

TEST(CryptographyUtilityTest, Md5KnownVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (auto [text, digest] : cases) {
        EXPECT_EQ(CryptographyUtility::MD5(text), digest) << text;
    }
    // The same three letters as a byte array must give the digest of the text "abc", so both
    // overloads hash the same bytes.
    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(CryptographyUtility::MD5(bytes), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SimpleGuidTest, SuccessorsAndLimits) {
    struct Case {
        const char* guid;
        std::size_t maxLength;
        const char* next;
    };
    // Digits sort before capitals and capitals before small letters, so "9" is followed by "A" and
    // "Z" by "a". A final "z" wraps to "0" and carries: "0z" becomes "10". When every place wraps,
    // a limit of 0 lets the guid grow, so "zz" becomes "000".
    const Case cases[] = {
        {"", 0, "0"},    {"0", 0, "1"},    {"9", 0, "A"},     {"Z", 0, "a"},
        {"0z", 0, "10"}, {"zz", 0, "000"}, {"Azz", 3, "B00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimpleGuid::NextGuid(c.guid, c.maxLength), c.next) << c.guid;
    }
    // With a limit of 2 the carry out of "zz" has no place to go, which is an error instead of a
    // silent restart at "00".
    EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), ArgumentException);
    // A guid shorter than the wanted length is not counted up; the result is the first guid of
    // that length. At equal length it is a plain successor.
    EXPECT_EQ(SimpleGuid::NextGuidOfLength("zz", 4), "0000");
    EXPECT_EQ(SimpleGuid::NextGuidOfLength("0A", 2), "0B");
    EXPECT_EQ(SimpleGuid::FirstGuid(3), "000");

    std::string a = SimpleGuid::NewGuid(16);
    std::string b = SimpleGuid::NewGuid(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
    // No character may lie outside the alphabet.
    EXPECT_EQ(a.find_first_not_of(SimpleGuid::Chars), std::string::npos);
}

// The events mark the edges of the count, not each call: only the step from 0 to 1 raises Locked
// and only the step from 1 to 0 raises Unlocked. After two raises and one release the value is 1,
// so the semaphore is still locked.
TEST(SemaphoreTest, NestingRaisesLockedAndUnlockedOnce) {
    Semaphore semaphore;
    int locked = 0;
    int unlocked = 0;
    semaphore.Locked.Subscribe([&] { ++locked; });
    semaphore.Unlocked.Subscribe([&] { ++unlocked; });
    semaphore.Raise();
    semaphore.Raise();
    semaphore.Release();
    EXPECT_TRUE(semaphore.IsLocked());
    semaphore.Release();
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(unlocked, 1);

    EXPECT_THROW(semaphore.Release(), InvalidOperationException);
    support::ConsoleCapture console;
    // With throwing switched off the same misuse is logged instead. The switch is global, so it
    // goes back on straight after the call, and the capture must already exist to see the message.
    Exceptions::SetThrowExceptions(false);
    semaphore.Release();
    Exceptions::SetThrowExceptions(true);
    // The refused release neither drives the count below 0 nor raises Unlocked a second time.
    EXPECT_EQ(semaphore.Value(), 0);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(console.texts(), (std::vector<std::string>{
                                   "Exception has not been thrown! Semaphore exception: Value is "
                                   "0 when trying to release"}));
}

TEST(ExtensionMethodsTest, TopologicalSortOrdersDependenciesFirstAndDetectsCycles) {
    std::map<std::string, std::vector<std::string>> graph{
        {"app", {"net", "log"}}, {"net", {"log"}}, {"log", {}}, {"ui", {"app"}}};
    auto deps = [&](const std::string& item) { return graph[item]; };
    // Only "ui" and "net" are passed in, yet "app" and "log" appear too, because dependencies are
    // followed and emitted before their dependents. From "ui" the walk goes to "app", "net" and
    // "log", then emits them on the way back; "net" is already done when its own turn comes.
    EXPECT_EQ(ExtensionMethods::TopologicalSort(std::vector<std::string>{"ui", "net"}, deps, true),
              (std::vector<std::string>{"log", "net", "app", "ui"}));

    std::map<std::string, std::vector<std::string>> cycle{{"a", {"b"}}, {"b", {"a"}}};
    auto cyclic = [&](const std::string& item) { return cycle[item]; };
    std::vector<std::string> items{"a", "b"};
    try {
        ExtensionMethods::TopologicalSort(items, cyclic, true);
        FAIL();
    } catch (const InvalidOperationException& e) {
        // The walk goes from "a" to "b" and meets "a" again while it is still open, so "a" is the
        // item named.
        EXPECT_EQ(e.Message(), "Cyclic dependency found on item 'a'");
    }
    // Without the throw flag the link back to "a" is ignored: "b" finishes first, then "a".
    EXPECT_EQ(ExtensionMethods::TopologicalSort(items, cyclic, false),
              (std::vector<std::string>{"b", "a"}));
}

TEST(ExtensionMethodsTest, SwapShufflePickAndDistinct) {
    std::vector<int> list{1, 2, 3};
    ExtensionMethods::Swap(list, 0, 2);
    // An index below 0 or equal to the size leaves the list as it is, so only the first swap shows
    // in the result.
    ExtensionMethods::Swap(list, -1, 2);
    ExtensionMethods::Swap(list, 0, 3);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));

    std::mt19937 random(7);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ExtensionMethods::Shuffle(many, random);
    // Sorting a copy proves that no element was lost or doubled. The shuffled order itself is not
    // checked.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // An empty list yields the default value of the element type.
    EXPECT_EQ(ExtensionMethods::PickRandom(std::vector<int>{}, random), 0);

    std::vector<std::string> words{"apple", "avocado", "banana", "blueberry", "cherry"};
    EXPECT_EQ(ExtensionMethods::DistinctBy(words, [](const std::string& w) { return w[0]; }),
              (std::vector<std::string>{"apple", "banana", "cherry"}));
}

TEST(PlatformTest, ReadsTheNumberFromItsResource) {
    struct Case {
        std::optional<std::string> text;
        int number;
        const char* name;
    };
    // A missing resource, text that is no number and a number without a name are separate
    // outcomes: all three are called "Unknown", but "6" still keeps its number. The line end after
    // "9" does not disturb the parsing.
    const Case cases[] = {
        {std::nullopt, Platform::MissingPlatformFile, "Unknown"},
        {"3", Platform::Android, "Android"},
        {"9\n", Platform::Linux, "Linux"},
        {"six", Platform::Unknown, "Unknown"},
        {"6", 6, "Unknown"},
    };
    for (const Case& c : cases) {
        Platform::SetResourceReader([&](std::string_view path) {
            EXPECT_EQ(path, "Core/BuildDefines/platformInfo");
            return c.text;
        });
        Platform::ReloadCurrentPlatformFile();
        EXPECT_EQ(Platform::Current(), c.number);
        EXPECT_EQ(Platform::CurrentPlatformName(), c.name);
    }
    // The reader refers to locals of this test and must not outlive it. The name lookup by number
    // below works without a reader.
    Platform::SetResourceReader(nullptr);
    EXPECT_EQ(Platform::GetPlatformName(12), "Nintendo Switch");
}

struct Pooled {
    int id;
    bool alive = true;
};

TEST(ObjectPoolTest, CountsStayRightThroughReuseClearAndLostObjects) {
    int made = 0;
    int destroyed = 0;
    int resets = 0;
    // The four callbacks create, destroy, reset and test an object for life. Shared pointers let
    // the test keep its own handle and mark an object as lost from outside the pool.
    ObjectPool<std::shared_ptr<Pooled>> pool(
        [&] { return std::make_shared<Pooled>(Pooled{made++}); },
        [&](std::shared_ptr<Pooled>&) { ++destroyed; }, [&](std::shared_ptr<Pooled>&) { ++resets; },
        [](const std::shared_ptr<Pooled>& p) { return p->alive; });
    struct Counts {
        int count, active, inactive;
    };
    auto counts = [&] { return Counts{pool.Count(), pool.Active(), pool.Inactive()}; };
    auto expect = [&](Counts want, const char* step) {
        Counts got = counts();
        EXPECT_EQ(got.count, want.count) << step;
        EXPECT_EQ(got.active, want.active) << step;
        EXPECT_EQ(got.inactive, want.inactive) << step;
    };

    pool.Populate(2);
    expect({2, 0, 2}, "populate");
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    expect({3, 3, 0}, "get three");
    pool.Release(a);
    // The second release of the same object is ignored; otherwise it would be counted as inactive
    // twice and reset twice.
    pool.Release(a);
    expect({3, 2, 1}, "release twice");
    EXPECT_EQ(resets, 1);

    // A lost object is destroyed on release rather than stored: of three objects "c" stays active
    // and "a" inactive.
    b->alive = false;
    pool.Release(b);
    expect({2, 1, 1}, "release of a lost object");
    EXPECT_EQ(destroyed, 1);

    // Clearing drops the idle "a" only. The pool goes on counting "c", so it can still be returned
    // afterwards.
    pool.Clear();
    expect({1, 1, 0}, "clear keeps the one in use");
    pool.Release(c);
    expect({1, 0, 1}, "release after clear");

    // "c" is the only idle object and now fails the life test, so Get discards it and makes a new
    // one, leaving the total at 1.
    c->alive = false;
    auto d = pool.Get();
    EXPECT_NE(d, c);
    expect({1, 1, 0}, "get drops a lost inactive object");

    // Two objects are out here. The first one released fills the single idle place, and the second
    // is dropped instead of stored.
    pool.SetMaximumInactiveElements(1);
    auto e = pool.Get();
    pool.Release(d);
    pool.Release(e);
    expect({1, 0, 1}, "maximum inactive");
}

// Counts its executions and does not end itself, so the test decides through Success or Abort when
// a task is over.
struct Step : Task {
    void Execute() override {
        Task::Execute();
        ++runs;
    }
    int runs = 0;
};

TEST(WorkerTest, RunsOneTaskAtATimeAndNeverWhileLocked) {
    support::ConsoleCapture console;
    Worker<Step> worker;
    auto first = std::make_shared<Step>();
    auto second = std::make_shared<Step>();
    EXPECT_TRUE(worker.RegisterTask(first));
    EXPECT_FALSE(worker.RegisterTask(first));
    EXPECT_TRUE(worker.RegisterTask(second));
    EXPECT_EQ(console.texts(), (std::vector<std::string>{"Task already registered!"}));

    // Registering alone has started nothing. While the lock is held an explicit attempt does
    // nothing either, and unlocking starts the first task without a further call.
    worker.Lock();
    worker.TryRunTasks();
    EXPECT_EQ(worker.CurrentTask(), nullptr);
    worker.Unlock();
    EXPECT_EQ(worker.CurrentTask(), first);
    EXPECT_EQ(first->CurrentState(), Task::State::Running);

    worker.Update();
    EXPECT_EQ(second->runs, 0);
    first->Success();
    worker.Update();
    EXPECT_EQ(worker.CurrentTask(), second);
    // A finished task leaves the list on the next update, while the running one stays in it until
    // it ends, here by an abort.
    EXPECT_EQ(worker.Tasks().size(), 1u);
    second->Abort();
    worker.Update();
    EXPECT_TRUE(worker.Tasks().empty());
    EXPECT_EQ(first->runs + second->runs, 2);
}

}  // namespace
}  // namespace framework
