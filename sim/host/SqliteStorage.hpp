#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "sim/host/Storage.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace sim::host {

// The host's store in one SQLite file. Every save is a transaction of its own, synced before it
// returns, so a process that dies right after a save loses nothing.
class SqliteStorage : public Storage {
public:
    // Opens or creates the store. A file that is not a database, or whose table has another shape,
    // is refused with a StorageError and left as it is.
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::string loadData(std::string_view bucket, std::string_view key) const override;
    void saveData(std::string_view bucket, std::string_view key, std::string_view text) override;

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
    void checkTable();

    std::string file_;
    std::unique_ptr<sqlite3, CloseDatabase> database_;
    Statement load_;
    Statement save_;
};

}  // namespace sim::host
