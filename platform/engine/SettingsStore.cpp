/*
 * Answers reads from values_ and collects changes in pending_, which Flush hands to the database
 * as one commit. Put feeds both maps; Queue flushes at once outside a transaction, while inside
 * one the flush waits for the outermost EndTransaction. pending_ is emptied by a successful commit
 * or replaced by a delete-all, so a failed write goes along with the next change, Save or the
 * destructor. With the database closed nothing is queued, and the same calls work on values_
 * alone.
 */
#include "platform/engine/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/Console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A new file's directory entry is not synced by SQLite itself.
bool SyncFolder(const fs::path& folder) {
    // A read-only descriptor is enough for fsync, and O_DIRECTORY makes the open fail when the
    // path is not a folder.
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

std::string CountOf(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " change" : " changes");
}

}  // namespace

// database_ is built from file_ because the parameter has been moved from by then; this relies on
// file_ being declared before database_.
SettingsStore::SettingsStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options), database_(file_, options.busyTimeoutMilliseconds) {
    std::error_code error;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), error);
    }
    if (error) {
        KeepInMemory("cannot create its folder: " + error.message());
        return;
    }
    // A missing file passes this test, since SQLite creates it on opening.
    if (fs::exists(file_, error) && !fs::is_regular_file(file_, error)) {
        KeepInMemory("not a regular file");
        return;
    }
    OpenWithRetries();
}

SettingsStore::~SettingsStore() {
    if (!Flush()) {
        // A pending delete-all counts as one change, so three pending keys plus a delete-all are
        // reported as 4.
        std::size_t lost = pending_.size() + (deleteAllPending_ ? 1 : 0);
        Console::LogError("settings: " + CountOf(lost) + " could not be stored in " +
                          file_.string() + " and are lost");
    }
}

// A file that fails to open may be held or unreadable for a moment (another program, a slow
// disk); it is given a few chances before the game runs without stored progress.
void SettingsStore::OpenWithRetries() {
    std::string problem;
    auto wait = options_.openRetryWait;
    bool movedAside = false;
    int attempt = 0;
    while (true) {
        ++attempt;
        values_.clear();
        SettingsDatabase::OpenResult result = database_.Open(values_, problem);
        if (result == SettingsDatabase::OpenResult::Opened) {
            return;
        }
        // A failed open can leave the handle set. Closing releases the file before it is renamed
        // and makes IsOpen false.
        database_.Close();
        values_.clear();
        // Only the first damaged result moves the file. If the fresh one is reported damaged too,
        // that counts as an ordinary failed attempt, so the loop cannot go on piling up copies.
        if (result == SettingsDatabase::OpenResult::Damaged && !movedAside) {
            fs::path aside;
            std::string moveProblem;
            if (!SettingsDatabase::MoveAside(file_, aside, moveProblem)) {
                KeepInMemory("damaged (" + problem +
                             ") and could not be moved aside: " + moveProblem);
                return;
            }
            Console::LogError("settings: " + file_.string() + " is damaged (" + problem +
                              "); moved it to " + aside.string() +
                              " and started with empty settings");
            // The fresh file gets every attempt.
            movedAside = true;
            attempt = 0;
            // The fresh file is opened without a pause; wait keeps whatever length earlier
            // failures doubled it to.
            continue;
        }
        // With DefaultOptions the first failure waits 100 ms, the second 200 ms and the third
        // gives up. The calling thread is blocked meanwhile.
        if (attempt >= options_.openAttempts) {
            KeepInMemory(problem + "; " + std::to_string(attempt) +
                         (attempt == 1 ? " attempt" : " attempts"));
            return;
        }
        std::this_thread::sleep_for(wait);
        wait *= 2;
    }
}

void SettingsStore::KeepInMemory(std::string_view reason) {
    // Closing is what switches the store to memory only: persistent, Queue, Flush, DeleteAll and
    // Save all go by IsOpen.
    database_.Close();
    values_.clear();
    Console::LogError("settings: cannot use " + file_.string() + " (" + std::string(reason) +
                      "); settings are kept in memory only and are lost when the game ends");
}

void SettingsStore::Put(std::string_view key, Value value) {
    // The queue gets a copy, because the value itself is moved into values_ below. That happens
    // whether or not the write succeeded, so reads see the new value either way.
    Queue(key, value);
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void SettingsStore::Queue(std::string_view key, std::optional<Value> change) {
    if (!database_.IsOpen()) {
        return;
    }
    auto found = pending_.find(key);
    if (found != pending_.end()) {
        // The last change to a key wins: setting 1 and then 2 writes only 2. A set followed by a
        // delete leaves the delete queued, as the file may still hold an older row.
        found->second = std::move(change);
    } else {
        pending_.emplace(std::string(key), std::move(change));
    }
    if (transactionDepth_ == 0) {
        Flush();
    }
}

bool SettingsStore::Flush() {
    // True here means nothing is waiting, which is also so for a store in memory only; Save
    // therefore tests IsOpen itself.
    if (!database_.IsOpen() || !hasPendingChanges()) {
        return true;
    }
    std::string problem = database_.Commit(deleteAllPending_, pending_);
    if (!problem.empty()) {
        if (!failing_) {
            failing_ = true;
            Console::LogError("settings: could not store " +
                              CountOf(pending_.size() + (deleteAllPending_ ? 1 : 0)) + " in " +
                              file_.string() + " (" + problem +
                              "); they are kept and tried again with the next change and at Save");
        }
        return false;
    }
    // Cleared only after the commit went through; clearing earlier would lose the changes a retry
    // needs.
    pending_.clear();
    deleteAllPending_ = false;
    if (failing_) {
        failing_ = false;
        Console::Log("settings: the changes kept back are stored in " + file_.string() + " now");
    }
    return true;
}

void SettingsStore::EndTransaction() {
    // With two nested transactions the inner end takes the depth from 2 to 1 and writes nothing;
    // the outer one reaches 0 and flushes.
    if (--transactionDepth_ == 0) {
        Flush();
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    // The index picks the alternative outright, and the same number is stored as the row's kind.
    Put(key, Value(std::in_place_index<0>, value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, Value(std::in_place_index<1>, value));
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Put(key, Value(std::in_place_index<2>, std::move(value)));
}

// Null stands for both a missing key and a value of another type, so after SetInt("coins", 3) a
// GetFloat("coins", 1) returns 1. The pointer leads into values_ and is good only until that entry
// changes or goes.
template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::move(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    // Deleting an unknown key queues nothing and so causes no commit.
    if (found == values_.end()) {
        return;
    }
    values_.erase(found);
    Queue(key, std::nullopt);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    if (!database_.IsOpen()) {
        return;
    }
    // Earlier changes are overtaken by the delete-all, while later ones are written after it.
    // Within a transaction, setting a, deleting all and setting b leaves only b in the file.
    pending_.clear();
    deleteAllPending_ = true;
    if (transactionDepth_ == 0) {
        Flush();
    }
}

bool SettingsStore::Save() {
    // Flush runs whatever the transaction depth is. A Save inside a SettingsTransaction commits
    // the changes made so far apart from the later ones, so call it outside when the group must
    // land whole.
    if (!database_.IsOpen() || !Flush()) {
        return false;
    }
    bool durable = true;
    // In WAL mode with synchronous=NORMAL a commit outlives the process but may not have reached
    // the disk yet; the checkpoint syncs it. If it fails the folder is still synced, and the
    // result is false.
    if (std::string problem = database_.Checkpoint(); !problem.empty()) {
        Console::LogError("settings: could not sync " + file_.string() + " to disk (" + problem +
                          ")");
        durable = false;
    }
    fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    if (!SyncFolder(folder)) {
        Console::LogError("settings: could not sync the folder " + folder.string() + " to disk");
        durable = false;
    }
    return durable;
}

}  // namespace engine
