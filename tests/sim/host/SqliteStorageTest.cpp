#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/host/SqliteStorage.hpp"
#include "sim/host/StorageError.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace sim::host {
namespace {

namespace fs = std::filesystem;
using test_support::errorText;

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SqliteStorageTest : public ::testing::Test {
protected:
    // A database made outside the store, as another program or an older layout would leave it.
    void makeDatabase(const char* sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // The StorageError message opening the file gives, or "".
    std::string openError() const {
        return errorText([&] {
            try {
                SqliteStorage storage(file());
            } catch (const StorageError&) {
                throw;
            } catch (...) {
                ADD_FAILURE() << "not a StorageError";
            }
        });
    }

    fs::path file() const { return temp_.path() / "host.db"; }

    test_support::TempFolder temp_;
};

TEST_F(SqliteStorageTest, KeepsWhatWasSavedAfterTheStoreIsClosed) {
    {
        SqliteStorage storage(file());
        storage.saveData("settings", "sound", "off");
        storage.saveData("blackjack", "bet", "25");
    }
    const SqliteStorage reopened(file());
    EXPECT_EQ(reopened.loadData("settings", "sound"), "off");
    EXPECT_EQ(reopened.loadData("blackjack", "bet"), "25");
}

TEST_F(SqliteStorageTest, ASaveIsInTheFileBeforeItReturns) {
    SqliteStorage storage(file());
    storage.saveData("settings", "sound", "off");
    // A second connection sees only what was committed: no save waits for a later commit or close.
    const SqliteStorage other(file());
    EXPECT_EQ(other.loadData("settings", "sound"), "off");
}

TEST_F(SqliteStorageTest, RefusesAFileThatIsNotADatabaseAndLeavesIt) {
    const std::string garbage = "this is a player's notes file, not a database\n" + std::string(4096, 'x');
    std::ofstream(file(), std::ios::binary) << garbage;
    EXPECT_EQ(openError(), "storage file \"" + file().string() + "\": file is not a database");
    EXPECT_EQ(fileBytes(file()), garbage);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 1)
        << "no journal or log left beside it";
}

TEST_F(SqliteStorageTest, RefusesADatabaseWhoseTableHasAnotherShapeAndLeavesIt) {
    const char* const shapes[] = {
        "CREATE TABLE entries (bucket TEXT, value TEXT)",
        "CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value TEXT)",
        "CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value BLOB, PRIMARY KEY (bucket, \"key\"))",
        ("CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value TEXT, extra TEXT, PRIMARY KEY (bucket, "
         "\"key\"))"),
    };
    for (const char* shape : shapes) {
        fs::remove(file());
        makeDatabase(shape);
        const std::string before = fileBytes(file());
        EXPECT_EQ(openError(),
                  "storage file \"" + file().string() +
                      "\": table \"entries\" is not (bucket TEXT, key TEXT, value TEXT, primary key "
                      "(bucket, key))")
            << shape;
        EXPECT_EQ(fileBytes(file()), before) << shape;
    }
}

TEST_F(SqliteStorageTest, OpensADatabaseWithOtherTablesBesideItsOwn) {
    makeDatabase("CREATE TABLE notes (text TEXT)");
    SqliteStorage storage(file());
    storage.saveData("settings", "sound", "off");
    EXPECT_EQ(storage.loadData("settings", "sound"), "off");
}

TEST_F(SqliteStorageTest, RefusesAFileItCannotOpen) {
    const fs::path missingFolder = temp_.path() / "missing" / "host.db";
    EXPECT_EQ(errorText([&] { SqliteStorage storage(missingFolder); }),
              "storage file \"" + missingFolder.string() + "\": unable to open database file");
}

}  // namespace
}  // namespace sim::host
