#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::system {

// Text values by bucket and key in one SQLite file: the core of the host's storage and of the
// application's local stores. Every save is a transaction of its own, synced before it
// returns, so a process that dies right after a save loses nothing.
class SqliteStore {
public:
    // Opens or creates the store; several processes may open and use one store at once. A file
    // that is not a database, a database of another program, one whose table has another shape or
    // carries triggers or indexes of its own, a damaged store and one that cannot be written are
    // refused with a StorageError and left as they are.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore();

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::string loadData(std::string_view bucket, std::string_view key) const;
    void saveData(std::string_view bucket, std::string_view key, std::string_view text);
    // Saves `text` only while the stored value is still `expected` (empty: nothing stored) and says
    // whether it did, in one transaction that holds the write lock.
    bool replaceData(std::string_view bucket, std::string_view key, std::string_view expected,
                     std::string_view text);

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const noexcept;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    [[noreturn]] void fail(std::string_view reason) const;
    [[noreturn]] void failWithSqlite() const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    std::vector<std::string> rows(const char* sql);
    void checkIntact();
    void checkTable();
    void checkTableInTransaction();
    void switchToWal();
    std::string journalMode();

    std::string file_;
    std::unique_ptr<sqlite3, CloseDatabase> database_;
    Statement load_;
    Statement save_;
};

}  // namespace platform::system
