#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/SettingsDatabase.h"

namespace engine {

// The device's key-value settings (progress, unlocks, switches). Reads come from memory, since
// game code polls some keys every frame; each change is written through to an SQLite database
// at once, so it survives the process being killed.
//
// A change that cannot be written (a full disk, an I/O error, another program holding the file)
// stays pending in memory and is tried again with the next change and at Save until it lands;
// the first failure is reported on the engine console, and so is the moment it lands. A file
// that cannot be opened at all is tried a few times; then the store says so once and keeps its
// values in memory only. No method throws.
//
// Several keys that change as one act go in a SettingsTransaction: a killed process keeps all
// of them or none.
//
// Not thread-safe: the store belongs to the main thread and nothing in it locks.
class SettingsStore {
public:
    struct Options {
        // How long a write waits for another connection's lock before it counts as failed.
        int busyTimeoutMilliseconds;
        // Attempts at opening the file before the values are kept in memory only, and the wait
        // before the second attempt (doubling for each further one).
        int openAttempts;
        std::chrono::milliseconds openRetryWait;
    };
    static constexpr Options DefaultOptions{500, 3, std::chrono::milliseconds(100)};

    explicit SettingsStore(std::filesystem::path file, Options options = DefaultOptions);
    // Tries once more to write what is pending; reports what is lost when that fails.
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    // A key that is missing or holds another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what is pending; then every change also survives losing power. False when that
    // could not be done (reported on the console), or the values live in memory only.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    // False when the database could not be opened and values live in memory only.
    bool persistent() const { return database_.IsOpen(); }
    // Changes held in memory that the file does not have yet: a write failed, or a transaction
    // is open.
    bool hasPendingChanges() const { return deleteAllPending_ || !pending_.empty(); }

private:
    friend class SettingsTransaction;
    using Value = SettingsDatabase::Value;

    void OpenWithRetries();
    void KeepInMemory(std::string_view reason);
    void Put(std::string_view key, Value value);
    void Queue(std::string_view key, std::optional<Value> change);
    // Writes what is pending in one commit; false when it stays pending.
    bool Flush();
    void BeginTransaction() { ++transactionDepth_; }
    void EndTransaction();
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    Options options_;
    SettingsDatabase database_;
    SettingsDatabase::Values values_;
    SettingsDatabase::Changes pending_;
    bool deleteAllPending_ = false;
    int transactionDepth_ = 0;
    // A write failed and nothing has landed since; said once until it lands.
    bool failing_ = false;
};

// Groups the changes made while it lives into one commit, so that a purchase (the coins spent and
// the level bought), a grant with its markers or an unlock with its timer is stored whole or not
// at all. Reads see each change at once. Transactions nest: the outermost one commits when it
// ends, also when the scope ends by an exception, because the changes are already in memory.
//
//     engine::SettingsTransaction purchase(engine::Settings());
//     coins->SpendCoins(price);
//     StoreLevel(track, level + 1);
class SettingsTransaction {
public:
    explicit SettingsTransaction(SettingsStore& store) : store_(store) {
        store_.BeginTransaction();
    }
    ~SettingsTransaction() { store_.EndTransaction(); }
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace engine
