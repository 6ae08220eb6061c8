/*
 * Keeps typed key-value rows in one SQLite file, through a single connection and three write
 * statements prepared once per open. Open checks the file, sets up journaling and the table,
 * prepares the statements and reads the rows into the caller's map. From then on data flows
 * outward: Commit wraps a batch of changes in one transaction, and Checkpoint folds the log into
 * the file. SQLite codes become an OpenResult or a problem text. Commit and Checkpoint test for a
 * closed connection themselves, while Write, Execute and LoadRows count on an open one.
 */
#include "platform/engine/SettingsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/engine/Console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the file and must equal the positions of the alternatives in Value:
// Write stores value->index() and LoadRows compares it with them. Reordering the variant or
// renumbering here would make existing rows read back as another type.
constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kStringKind = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "int_value INTEGER, float_value REAL, text_value TEXT)";
constexpr const char* kPutSql =
    "INSERT OR REPLACE INTO settings(key, kind, int_value, float_value, text_value) "
    "VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM settings";
constexpr const char* kSelectSql =
    "SELECT key, kind, int_value, float_value, text_value FROM settings";

// An extended result code carries its primary code in the low byte, so the mask makes
// SQLITE_CORRUPT_VTAB (267 = 256 + 11) count as SQLITE_CORRUPT (11).
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite binds a null pointer as SQL NULL, and an empty view may hold one.
const char* TextOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    // The size is asked for after the text, because sqlite3_column_text may convert the value and
    // the size then belongs to the converted form. Passing it keeps text with embedded zero bytes
    // whole.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs a statement with no parameters and returns the first column of its first row.
int QueryFirst(sqlite3* db, const char* sql, std::optional<std::string>& first) {
    auto keepFirst = [](void* out, int columns, char** values, char**) {
        auto& result = *static_cast<std::optional<std::string>*>(out);
        if (!result && columns > 0) {
            result.emplace(values[0] != nullptr ? values[0] : "");
        }
        // A nonzero return would make sqlite3_exec stop with SQLITE_ABORT, so further rows are
        // passed over instead of ending the query.
        return 0;
    };
    return sqlite3_exec(db, sql, keepFirst, &first, nullptr);
}

// Empty on success, else what went wrong; the statement is ready to run again either way.
std::string Step(sqlite3* db, sqlite3_stmt* statement) {
    std::string problem;
    // The statements run through here yield no rows, so SQLITE_DONE is their one successful
    // outcome.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        // Copied before the reset, since SQLite's message may be overwritten by a later call on
        // the connection.
        problem = sqlite3_errmsg(db);
    }
    sqlite3_reset(statement);
    return problem;
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::filesystem::path file, int busyTimeoutMilliseconds)
    : file_(std::move(file)), busyTimeoutMilliseconds_(busyTimeoutMilliseconds) {}

SettingsDatabase::~SettingsDatabase() {
    Close();
}

SettingsDatabase::OpenResult SettingsDatabase::Open(Values& rows, std::string& problem) {
    Close();
    // SQLite usually hands back a handle even when opening fails. So db_ can be set, and IsOpen
    // true, after a result other than Opened, until Close is called.
    int code =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failure = [&](int failedCode) {
        // The handle is null when SQLite could not allocate one; then the code alone has to supply
        // the text.
        problem = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(failedCode);
        return IsDamage(failedCode) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (code != SQLITE_OK) {
        return failure(code);
    }
    // Another connection holding a lock (a backup tool, a second look at the file) delays a
    // statement this long before the statement fails.
    sqlite3_busy_timeout(db_, busyTimeoutMilliseconds_);

    std::optional<std::string> integrity;
    // SQLite reads the file lazily, so one that is no database tends to fail here with
    // SQLITE_NOTADB. Faults inside a real database come back as rows with SQLITE_OK instead, which
    // is why both the code and the text are tested.
    code = QueryFirst(db_, "PRAGMA integrity_check", integrity);
    if (code != SQLITE_OK) {
        return failure(code);
    }
    if (integrity != "ok") {
        problem = "integrity check: " + integrity.value_or("no answer");
        return OpenResult::Damaged;
    }

    std::optional<std::string> journalMode;
    code = QueryFirst(db_, "PRAGMA journal_mode=WAL", journalMode);
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        return failure(code);
    }
    if (journalMode != "wal") {
        Console::LogWarning("settings: " + file_.string() +
                            " cannot use write-ahead logging; each set is slower to write");
    }

    // The statements are kept until Close, which is what the persistent flag tells SQLite to plan
    // for. Preparing them also tests the columns: CREATE TABLE IF NOT EXISTS leaves an existing
    // settings table alone, so one without a kind column fails here and not at the first write.
    for (auto [sql, statement] : {std::pair{kPutSql, &put_}, std::pair{kDeleteSql, &delete_},
                                  std::pair{kDeleteAllSql, &deleteAll_}}) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            // A settings table of another shape: the file is not one of ours.
            problem = sqlite3_errmsg(db_);
            return OpenResult::Damaged;
        }
    }

    code = LoadRows(rows);
    if (code != SQLITE_DONE) {
        return failure(code);
    }
    return OpenResult::Opened;
}

// Returns SQLITE_DONE, not SQLITE_OK, once the whole table is read. Another code comes from the
// prepare or from the step that broke off, and rows may then hold part of the table.
int SettingsDatabase::LoadRows(Values& rows) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, kSelectSql, -1, &select, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        int kind = sqlite3_column_int(select, 1);
        if (kind == kIntKind) {
            rows.insert_or_assign(std::move(key), sqlite3_column_int(select, 2));
        } else if (kind == kFloatKind) {
            // SQLite stores a NaN as NULL.
            float value = sqlite3_column_type(select, 3) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(select, 3));
            rows.insert_or_assign(std::move(key), value);
        } else if (kind == kStringKind) {
            rows.insert_or_assign(std::move(key), ColumnText(select, 4));
        } else {
            // The row is left in the file, and a later put of the same key replaces it.
            Console::LogWarning("settings: " + file_.string() + " ignores key '" + key +
                                "' of unknown kind " + std::to_string(kind));
        }
    }
    sqlite3_finalize(select);
    return code;
}

void SettingsDatabase::Close() {
    // Statements go before the connection, because sqlite3_close refuses to close while one is
    // still alive. Finalizing or closing null does nothing, so this also works after a
    // half-finished Open or a second time.
    for (sqlite3_stmt** statement : {&put_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

std::string SettingsDatabase::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db_);
    }
    return {};
}

// A missing value means delete; otherwise the whole row is replaced. SQLITE_STATIC makes SQLite
// read the caller's bytes in place, so key and value must stay unchanged until Step has run, and
// each call binds its key anew.
std::string SettingsDatabase::Write(std::string_view key, const std::optional<Value>& value) {
    if (!value) {
        sqlite3_bind_text(delete_, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
        return Step(db_, delete_);
    }
    // A reset keeps the old bindings. Without this, storing the int 7 after the float 2.5 would
    // write 2.5 into float_value of the new row as well.
    sqlite3_clear_bindings(put_);
    sqlite3_bind_text(put_, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_, 2, static_cast<int>(value->index()));
    if (const int* number = std::get_if<int>(&*value)) {
        sqlite3_bind_int(put_, 3, *number);
    } else if (const float* real = std::get_if<float>(&*value)) {
        sqlite3_bind_double(put_, 4, *real);
    } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_text(put_, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(db_, put_);
}

std::string SettingsDatabase::Commit(bool deleteAll, const Changes& changes) {
    if (db_ == nullptr) {
        return "the database is not open";
    }
    // IMMEDIATE takes the write lock first, so a busy file fails before anything is written.
    std::string problem = Execute("BEGIN IMMEDIATE");
    if (!problem.empty()) {
        return problem;
    }
    // Rows are deleted before the changes are written, so keys set after a delete-all survive it:
    // with deleteAll and one change, coins = 5, the table ends up holding only coins.
    if (deleteAll) {
        problem = Step(db_, deleteAll_);
    }
    for (auto change = changes.begin(); problem.empty() && change != changes.end(); ++change) {
        problem = Write(change->first, change->second);
    }
    if (problem.empty()) {
        problem = Execute("COMMIT");
    }
    // A failed statement or commit may leave the transaction open; nothing of it may stay.
    if (!problem.empty() && sqlite3_get_autocommit(db_) == 0) {
        // SQLite ends the transaction itself after some errors, and autocommit is then on again,
        // so there is nothing to roll back. The result here is ignored so that problem keeps the
        // first failure.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return problem;
}

std::string SettingsDatabase::Checkpoint() {
    if (db_ == nullptr) {
        return {};
    }
    // The truncating mode waits up to the busy timeout for other connections and leaves the log
    // empty. If the file is not in WAL mode the call does nothing and returns SQLITE_OK.
    int code =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return code == SQLITE_OK ? std::string() : std::string(sqlite3_errmsg(db_));
}

// Keeps every damaged copy so it can be examined: a second one in the same second gets a number.
// A journal beside the damaged file goes with it, or SQLite would replay it into the new file.
bool SettingsDatabase::MoveAside(const fs::path& file, fs::path& aside, std::string& problem) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::string base =
        file.string() + ".corrupt-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code error;
    aside = base;
    // If the name ending in .corrupt-100 is taken, the next tries end in .corrupt-100-2 and
    // .corrupt-100-3.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = base + "-" + std::to_string(copy);
    }
    fs::rename(file, aside, error);
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path journal = file.string() + suffix;
        // When the main file could not be renamed, its journals are left beside it. Otherwise they
        // take the new name plus the same suffix, the name under which SQLite looks for them when
        // the copy is opened.
        if (!error && fs::exists(journal, error)) {
            fs::rename(journal, aside.string() + suffix, error);
        }
    }
    if (error) {
        problem = error.message();
        return false;
    }
    return true;
}

}  // namespace engine
