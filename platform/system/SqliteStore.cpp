#include "platform/system/SqliteStore.hpp"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/system/StorageError.hpp"

namespace platform::system {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE entries (bucket TEXT NOT NULL, \"key\" TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY (bucket, \"key\"))";
constexpr int kBusyMs = 5000;
constexpr const char* kLoad = "SELECT value FROM entries WHERE bucket = ?1 AND \"key\" = ?2";
constexpr const char* kSave =
    "INSERT INTO entries (bucket, \"key\", value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (bucket, \"key\") DO UPDATE SET value = excluded.value";

// One column as PRAGMA table_info gives it: name, declared type, place in the primary key.
struct Column {
    std::string name;
    std::string type;
    int primaryKey;
    bool operator==(const Column&) const = default;
};

const std::vector<Column> kColumns{{"bucket", "TEXT", 1}, {"key", "TEXT", 2}, {"value", "TEXT", 0}};

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement, column));
}

// Empty text must bind as text: a null pointer would bind SQL NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Leaves a statement ready for its next use, whichever way the use ends.
struct ResetAfterUse {
    sqlite3_stmt* statement;
    ~ResetAfterUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

void SqliteStore::CloseDatabase::operator()(sqlite3* database) const noexcept {
    sqlite3_close_v2(database);
}

void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(const std::filesystem::path& file) : file_(file.string()) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(file_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (opened != SQLITE_OK) {
        fail(database == nullptr ? sqlite3_errstr(opened) : sqlite3_errmsg(database));
    }
    // Another process writing the same store is waited for, rather than failing a save at once.
    sqlite3_busy_timeout(database, kBusyMs);
    // A store that every later save would fail on is refused now, untouched.
    if (sqlite3_db_readonly(database, "main") == 1) {
        fail("cannot be written (read-only)");
    }
    checkIntact();
    // Only reads until the file is known to be ours, so a refused file stays as it was.
    checkTable();
    // WAL with FULL syncs the log on every commit: durable even across a power loss.
    switchToWal();
    execute("PRAGMA synchronous = FULL");
    load_ = prepare(kLoad);
    save_ = prepare(kSave);
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::fail(std::string_view reason) const {
    throw StorageError("storage file \"" + file_ + "\": " + std::string(reason));
}

void SqliteStore::failWithSqlite() const {
    fail(sqlite3_errmsg(database_.get()));
}

void SqliteStore::execute(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        failWithSqlite();
    }
}

SqliteStore::Statement SqliteStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int prepared =
        sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement owned(statement);
    if (prepared != SQLITE_OK) {
        failWithSqlite();
    }
    return owned;
}

// The rows of a statement's first column.
std::vector<std::string> SqliteStore::rows(const char* sql) {
    const Statement statement = prepare(sql);
    std::vector<std::string> found;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) {
        found.push_back(columnText(statement.get(), 0));
    }
    if (stepped != SQLITE_DONE) {
        failWithSqlite();
    }
    return found;
}

// Damage that every later load or save would run into is found before the store is used.
void SqliteStore::checkIntact() {
    const std::vector<std::string> problems = rows("PRAGMA quick_check(1)");
    if (problems != std::vector<std::string>{"ok"}) {
        fail("is damaged: " + (problems.empty() ? std::string("no check result") : problems.front()));
    }
}

// Creates the table in a new store; refuses a store whose table is not the one this class writes,
// and a database of another program. The check and the creation are one transaction, so that
// processes opening a new store at once create the table once.
void SqliteStore::checkTable() {
    execute("BEGIN IMMEDIATE");
    try {
        checkTableInTransaction();
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::checkTableInTransaction() {
    const Statement columns = prepare("PRAGMA table_info(entries)");
    std::vector<Column> found;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(columns.get())) == SQLITE_ROW) {
        found.push_back({columnText(columns.get(), 1), columnText(columns.get(), 2),
                         sqlite3_column_int(columns.get(), 5)});
    }
    if (stepped != SQLITE_DONE) {
        failWithSqlite();
    }
    if (found.empty()) {
        if (!rows("SELECT name FROM sqlite_schema").empty()) {
            fail("is a database of another program: it has no table \"entries\"");
        }
        execute(kCreateTable);
        return;
    }
    // The columns alone do not show a collation or a constraint that would merge or refuse keys.
    if (found != kColumns ||
        rows("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'") !=
            std::vector<std::string>{kCreateTable}) {
        fail("table \"entries\" is not (bucket TEXT, key TEXT, value TEXT, primary key (bucket, key))");
    }
    // A trigger could undo or redirect saves, an index of its own merge or refuse keys.
    if (const std::vector<std::string> extra =
            rows("SELECT type || ' \"' || name || '\"' FROM sqlite_schema WHERE tbl_name = 'entries' AND "
                 "type IN ('trigger', 'index') AND name NOT LIKE 'sqlite_autoindex_entries_%'");
        !extra.empty()) {
        fail("table \"entries\" carries " + extra.front() + ", which the store did not make");
    }
}

// Switching the journal needs the file to itself: a pragma that finds it busy fails at once,
// without waiting on the busy timeout, so it is tried again until the timeout has passed.
void SqliteStore::switchToWal() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMs);
    for (;;) {
        const int result = sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK && journalMode() == "wal") {
            return;
        }
        const int code = result & 0xFF;
        if ((result != SQLITE_OK && code != SQLITE_BUSY && code != SQLITE_LOCKED) ||
            std::chrono::steady_clock::now() >= until) {
            result == SQLITE_OK ? fail("cannot be switched to write-ahead logging") : failWithSqlite();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string SqliteStore::journalMode() {
    const std::vector<std::string> mode = rows("PRAGMA journal_mode");
    return mode.empty() ? std::string() : mode.front();
}

std::string SqliteStore::loadData(std::string_view bucket, std::string_view key) const {
    const ResetAfterUse reset{load_.get()};
    if (bindText(load_.get(), 1, bucket) != SQLITE_OK || bindText(load_.get(), 2, key) != SQLITE_OK) {
        failWithSqlite();
    }
    const int stepped = sqlite3_step(load_.get());
    if (stepped == SQLITE_ROW) {
        return columnText(load_.get(), 0);
    }
    if (stepped != SQLITE_DONE) {
        failWithSqlite();
    }
    return {};
}

void SqliteStore::saveData(std::string_view bucket, std::string_view key, std::string_view text) {
    const ResetAfterUse reset{save_.get()};
    if (bindText(save_.get(), 1, bucket) != SQLITE_OK || bindText(save_.get(), 2, key) != SQLITE_OK ||
        bindText(save_.get(), 3, text) != SQLITE_OK) {
        failWithSqlite();
    }
    if (sqlite3_step(save_.get()) != SQLITE_DONE) {
        failWithSqlite();
    }
}

// The write lock is taken first, so no other process saves between the comparison and the save.
bool SqliteStore::replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                              std::string_view text) {
    execute("BEGIN IMMEDIATE");
    try {
        const bool same = loadData(bucket, key) == expected;
        if (same) {
            saveData(bucket, key, text);
        }
        execute(same ? "COMMIT" : "ROLLBACK");
        return same;
    } catch (...) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform::system
