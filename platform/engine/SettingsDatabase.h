#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind the settings store: one row per key, in WAL mode with
// synchronous=NORMAL. Every method reports a problem as text (empty when all went well) and
// never throws. Main thread only, like the store that owns it.
class SettingsDatabase {
public:
    // The alternatives' order is the kind number stored with each row.
    using Value = std::variant<int, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    // A change per key: its new value, or nothing for a deleted key.
    using Changes = std::unordered_map<std::string, std::optional<Value>, KeyHash, std::equal_to<>>;

    enum class OpenResult { Opened, Damaged, Failed };

    SettingsDatabase(std::filesystem::path file, int busyTimeoutMilliseconds);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens the file, checks its integrity and reads every row into `rows`. A file that is not
    // a sound settings database of ours is Damaged; the caller may move it aside and open again.
    OpenResult Open(Values& rows, std::string& problem);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Writes all changes in one transaction, after deleting every row when `deleteAll`: either
    // all of it reaches the file or none of it does.
    std::string Commit(bool deleteAll, const Changes& changes);
    // Moves the write-ahead log into the database file and syncs it.
    std::string Checkpoint();

    // Renames a damaged file (and its journal) beside itself, keeping earlier damaged copies.
    static bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside,
                          std::string& problem);

private:
    std::string Write(std::string_view key, const std::optional<Value>& value);
    std::string Execute(const char* sql);
    int LoadRows(Values& rows);

    std::filesystem::path file_;
    int busyTimeoutMilliseconds_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
