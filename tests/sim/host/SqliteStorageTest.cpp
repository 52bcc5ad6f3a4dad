/*
 * Runs SqliteStorage on real files in a temporary folder: values must outlive the store and be
 * seen by other connections, files that are not a usable store must be refused with a
 * StorageError, and processes saving at once must lose nothing. Most refusal tests follow one
 * path: put a file at the fixture's path, keep its bytes, turn the failed opening into text, then
 * compare text and bytes. Tests that need another user or real concurrency fork children, which
 * answer through a pipe or an exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "sim/host/SqliteStorage.hpp"
#include "sim/host/StorageError.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace sim::host {
namespace {

namespace fs = std::filesystem;
using test_support::errorText;

// Binary mode keeps the bytes exact, so two results can be compared for equality. A file that
// cannot be opened gives an empty string.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The store's own table, as the host creates it.
constexpr const char* kOwnTable =
    "CREATE TABLE entries (bucket TEXT NOT NULL, \"key\" TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY (bucket, \"key\"))";

// What `run` gives, run in a forked process.
std::string inChildProcess(const std::function<std::string()>& run) {
    int out[2];
    if (::pipe(out) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    // The child leaves by _exit, so it runs neither exit handlers nor the destructors of objects
    // it copied from the parent.
    if (child == 0) {
        ::close(out[0]);
        const std::string text = run();
        (void)::write(out[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now. While that stayed open, read would never
    // report end of file and the loop below would wait for ever.
    std::string text;
    char buffer[256];
    // Longer text arrives in pieces: 600 bytes take at least three reads. Reading comes before
    // waitpid, since a child blocked on a full pipe could never exit.
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

class SqliteStorageTest : public ::testing::Test {
protected:
    // A database made outside the store, as another program or an older layout would leave it.
    void makeDatabase(const char* sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &database), SQLITE_OK);
        // EXPECT rather than ASSERT, so that a failing statement still reaches the close below.
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    // The StorageError message opening the file gives, or "".
    std::string openError() const {
        return errorText([&] {
            try {
                // The store is a local, so one that opens is closed again before the caller looks
                // at the file.
                SqliteStorage storage(file());
            } catch (const StorageError&) {
                // Passed on for errorText to turn into text; an exception of another type is
                // recorded as a failure and goes no further.
                throw;
            } catch (...) {
                ADD_FAILURE() << "not a StorageError";
            }
        });
    }

    fs::path file() const { return temp_.path() / "host.db"; }

    // GoogleTest builds a new fixture for each test, so each one has its own folder object.
    test_support::TempFolder temp_;
};

TEST_F(SqliteStorageTest, KeepsWhatWasSavedAfterTheStoreIsClosed) {
    {
        SqliteStorage storage(file());
        storage.saveData("settings", "sound", "off");
        storage.saveData("blackjack", "bet", "25");
    }
    // The first store is destroyed by now, so the values can come only from the file.
    const SqliteStorage reopened(file());
    EXPECT_EQ(reopened.loadData("settings", "sound"), "off");
    EXPECT_EQ(reopened.loadData("blackjack", "bet"), "25");
}

TEST_F(SqliteStorageTest, ASaveIsInTheFileBeforeItReturns) {
    SqliteStorage storage(file());
    storage.saveData("settings", "sound", "off");
    // A second connection sees only what was committed: no save waits for a later commit or close.
    const SqliteStorage other(file());
    // The first store is still open here, so a value written out only on closing would be missed.
    EXPECT_EQ(other.loadData("settings", "sound"), "off");
}

TEST_F(SqliteStorageTest, RefusesAFileThatIsNotADatabaseAndLeavesIt) {
    // Longer than the 100-byte header of an SQLite database, and starting with other text than
    // that header does.
    const std::string garbage = "this is a player's notes file, not a database\n" + std::string(4096, 'x');
    std::ofstream(file(), std::ios::binary) << garbage;
    EXPECT_EQ(openError(), "storage file \"" + file().string() + "\": file is not a database");
    EXPECT_EQ(fileBytes(file()), garbage);
    // The one entry is host.db itself; a "-wal", "-shm" or "-journal" file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 1)
        << "no journal or log left beside it";
}

TEST_F(SqliteStorageTest, RefusesADatabaseWhoseTableHasAnotherShapeAndLeavesIt) {
    // In order: no key column, no primary key, a BLOB value, a fourth column, a key that ignores
    // case, and the right columns in a table WITHOUT ROWID.
    const char* const shapes[] = {
        "CREATE TABLE entries (bucket TEXT, value TEXT)",
        "CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value TEXT)",
        "CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value BLOB, PRIMARY KEY (bucket, \"key\"))",
        ("CREATE TABLE entries (bucket TEXT, \"key\" TEXT, value TEXT, extra TEXT, PRIMARY KEY (bucket, "
         "\"key\"))"),
        // The right columns, but "Bet" and "bet" would be one key.
        ("CREATE TABLE entries (bucket TEXT NOT NULL, \"key\" TEXT COLLATE NOCASE NOT NULL, value TEXT NOT NULL, "
         "PRIMARY KEY (bucket, \"key\"))"),
        ("CREATE TABLE entries (bucket TEXT NOT NULL, \"key\" TEXT NOT NULL, value TEXT NOT NULL, "
         "PRIMARY KEY (bucket, \"key\")) WITHOUT ROWID"),
    };
    for (const char* shape : shapes) {
        // Without this the next CREATE TABLE would fail, as "entries" would already exist. On the
        // first pass there is no file, and remove then just returns false.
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

TEST_F(SqliteStorageTest, OpensAStoreWithOtherTablesBesideItsOwn) {
    makeDatabase((std::string(kOwnTable) + "; CREATE TABLE notes (text TEXT)").c_str());
    SqliteStorage storage(file());
    storage.saveData("settings", "sound", "off");
    EXPECT_EQ(storage.loadData("settings", "sound"), "off");
}

// Opening must not turn another program's database into a store (a log mode, a table of ours), nor
// open one that the table's triggers or indexes would make lose or refuse saves.
TEST_F(SqliteStorageTest, RefusesADatabaseOfAnotherProgramAndLeavesIt) {
    const std::string at = "storage file \"" + file().string() + "\": ";
    // The last two cases start from the store's own table, so only the addition can be the reason
    // for refusal. The trigger would empty the table after each insert; the index would make "Bet"
    // and "bet" collide within a bucket.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CREATE TABLE notes (text TEXT)", at + "is a database of another program: it has no table \"entries\""},
        {std::string(kOwnTable) + "; CREATE TRIGGER vanish AFTER INSERT ON entries BEGIN DELETE FROM entries; END",
         at + "table \"entries\" carries trigger \"vanish\", which the store did not make"},
        {std::string(kOwnTable) + "; CREATE UNIQUE INDEX folded ON entries (bucket, \"key\" COLLATE NOCASE)",
         at + "table \"entries\" carries index \"folded\", which the store did not make"},
    };
    for (const auto& [sql, message] : cases) {
        fs::remove(file());
        makeDatabase(sql.c_str());
        const std::string before = fileBytes(file());
        EXPECT_EQ(openError(), message) << sql;
        EXPECT_EQ(fileBytes(file()), before) << sql;
        EXPECT_EQ(std::distance(fs::directory_iterator(temp_.path()), fs::directory_iterator()), 1) << sql;
    }
}

TEST_F(SqliteStorageTest, RefusesADamagedStoreAtOpeningAndLeavesIt) {
    {
        SqliteStorage storage(file());
        // The values alone come to 500 * 100 = 50,000 bytes, well above the 32,768 asserted below.
        for (int i = 0; i < 500; ++i) {
            storage.saveData("bucket", "key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    // Into the middle of the table's pages, past the header and the schema page.
    std::string bytes = fileBytes(file());
    ASSERT_GT(bytes.size(), 8 * 4096u);
    // Overwrites bytes 20,580 to 22,579 with as many others, so the file keeps its length. The
    // size check above ensures that this range lies inside the file.
    bytes.replace(5 * 4096 + 100, 2000, std::string(2000, '\x5a'));
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    // Only the start of the message is fixed; the detail after "is damaged: " is left open.
    EXPECT_THAT(openError(), testing::StartsWith("storage file \"" + file().string() + "\": is damaged: "));
    EXPECT_EQ(fileBytes(file()), bytes);
}

// A store that every save would fail on is refused when opened. The file is made read-only for a
// process of another user, since permissions do not hold the superuser back.
TEST_F(SqliteStorageTest, RefusesAStoreItCannotWriteAndLeavesIt) {
    { SqliteStorage storage(file()); }
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = fileBytes(file());
    EXPECT_EQ(inChildProcess([&] {
                  // Giving up the superuser's rights cannot be undone, hence the child process:
                  // the parent keeps its own. An ordinary user skips this, being bound by the
                  // permissions already.
                  if (::geteuid() == 0 && ::setuid(65534) != 0) {
                      return std::string("cannot drop privileges");
                  }
                  // A failure recorded in the child stays in its copy of GoogleTest; only this
                  // text reaches the comparison in the parent.
                  return openError();
              }),
              "storage file \"" + file().string() + "\": cannot be written (read-only)");
    EXPECT_EQ(fileBytes(file()), before);
}

// Several players and tests may use one store at once, the file new or left in rollback-journal
// mode by an older host: every process opens it and every save of every process is kept.
TEST_F(SqliteStorageTest, KeepsEverySaveOfSeveralProcessesOpeningAndSavingAtOnce) {
    constexpr int kProcesses = 6;
    constexpr int kSaves = 40;
    // The first pass lets the processes race to create the file, the second starts from a table
    // that already exists.
    for (const bool existing : {false, true}) {
        fs::remove(file());
        // A log left from the previous pass belongs to the removed database and must not lie
        // beside the new one.
        fs::remove(file().string() + "-wal");
        fs::remove(file().string() + "-shm");
        if (existing) {
            makeDatabase(kOwnTable);
        }
        // Nothing is ever written to this pipe. Each child blocks in read until every copy of the
        // write end is closed, so children close theirs first and the parent closes the last one
        // after all the forks.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int process = 0; process < kProcesses; ++process) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char ignored;
                // All start when the gate closes.
                (void)::read(gate[0], &ignored, 1);
                // An exception must not leave this block, or the child would carry on as a second
                // copy of the test run.
                try {
                    SqliteStorage storage(file());
                    for (int save = 0; save < kSaves; ++save) {
                        // Values differ between all processes and saves, because save stays below
                        // 1000: process 3, save 7 stores "3007" under "p3" and "k7".
                        storage.saveData("p" + std::to_string(process), "k" + std::to_string(save),
                                         std::to_string(process * 1000 + save));
                    }
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "process %d: %s\n", process, error.what());
                    ::_exit(1);
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child killed by a signal fails here too, since WIFEXITED is then false.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "existing file: " << existing;
        }
        const SqliteStorage storage(file());
        for (int process = 0; process < kProcesses; ++process) {
            for (int save = 0; save < kSaves; ++save) {
                // All 6 * 40 = 240 values are read back through a store opened after the last
                // child has ended.
                EXPECT_EQ(storage.loadData("p" + std::to_string(process), "k" + std::to_string(save)),
                          std::to_string(process * 1000 + save));
            }
        }
    }
}

TEST_F(SqliteStorageTest, RefusesAFileItCannotOpen) {
    const fs::path missingFolder = temp_.path() / "missing" / "host.db";
    // SQLite creates a missing file but not a missing folder. The path is not the fixture's own,
    // so openError cannot be used.
    EXPECT_EQ(errorText([&] { SqliteStorage storage(missingFolder); }),
              "storage file \"" + missingFolder.string() + "\": unable to open database file");
}

}  // namespace
}  // namespace sim::host
