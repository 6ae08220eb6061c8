#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The device's key-value settings (progress, unlocks, switches). Reads come from memory, since
// game code polls some keys every frame; each set is written through to an SQLite database at
// once, so it survives the process being killed. Failures are reported on the engine console and
// the store carries on in memory: no method throws.
// Not thread-safe: the store belongs to the main thread and nothing in it locks.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);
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

    // Sets already survive a crashed process; after Save they also survive losing power.
    void Save();

    const std::filesystem::path& file() const { return file_; }
    // False when the database could not be opened and values live in memory only.
    bool persistent() const { return db_ != nullptr; }

private:
    // The alternatives' order is the kind number stored with each row.
    using Value = std::variant<int, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    enum class OpenResult { Opened, Damaged, Failed };

    OpenResult Open(std::string& problem);
    int LoadRows();
    void Close();
    void KeepInMemory(std::string_view reason);
    void Put(std::string_view key, Value value);
    void Write(std::string_view key, const Value& value);
    void ReportFailedChange(std::string_view change, std::string_view problem) const;
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
