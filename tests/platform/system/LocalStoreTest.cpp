/*
 * Runs LocalStore against real files in a "stores" folder under a temporary folder that each test
 * gets anew. A store is opened by folder and name, changed with set and written with flush; the
 * tests then judge the outcome by opening the same name again or by comparing the file's raw
 * bytes. Refusals are expected from the constructor, as StorageError, with the disk left as it
 * was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/system/LocalStore.hpp"
#include "platform/system/StorageError.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace platform::system {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so two results can be compared byte for byte. A
// file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LocalStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return temp_.path() / "stores"; }
    test_support::TempFolder temp_;
};

TEST_F(LocalStoreTest, ValuesKeepTheirKindAcrossAFlushAndAReopen) {
    {
        LocalStore store(folder(), "casino");
        store.set("DIRTY", true);
        store.set("apkVersion", std::string("1.2.3"));
        store.set("count", 2.5);
        EXPECT_EQ(store.get("DIRTY"), StoreValue(true)) << "seen before the flush";
        store.flush();
        // Set after the flush and just before the store is destroyed, so it also shows that the
        // destructor does not write pending values.
        store.set("unflushed", std::string("gone"));
    }
    const LocalStore reopened(folder(), "casino");
    EXPECT_EQ(reopened.get("DIRTY"), StoreValue(true));
    EXPECT_EQ(reopened.get("apkVersion"), StoreValue(std::string("1.2.3")));
    EXPECT_EQ(reopened.get("count"), StoreValue(2.5));
    EXPECT_EQ(reopened.get("unflushed"), std::nullopt) << "nothing is written without a flush";
    EXPECT_EQ(LocalStore(folder(), "KeltData").get("DIRTY"), std::nullopt) << "each name is its own store";
}

TEST_F(LocalStoreTest, ValueTextFollowsTheRuntimesRules) {
    EXPECT_EQ(storeValueText(true), "true");
    EXPECT_EQ(storeValueText(5.0), "5");
    EXPECT_EQ(storeValueText(0.5), "0.5");
    EXPECT_EQ(storeValueText(std::string("5.0.0.0")), "5.0.0.0");
}

TEST_F(LocalStoreTest, RefusesNamesThatWouldReachAnotherFile) {
    for (const std::string& name : {std::string(), std::string("../casino"), std::string("a/b"), std::string(".hidden"),
                                    std::string("casino.store"), std::string(65, 'a')}) {
        EXPECT_THROW(LocalStore(folder(), name), StorageError) << name;
    }
    // A refusal may come before or after the folder is made, but no file may have been created in
    // it.
    EXPECT_TRUE(!fs::exists(folder()) || fs::is_empty(folder()));
}

TEST_F(LocalStoreTest, ADamagedForeignOrReadOnlyFileIsLeftUntouched) {
    fs::create_directories(folder());
    const fs::path damaged = folder() / "casino.store";
    const std::string garbage(8192, 'g');
    std::ofstream(damaged, std::ios::binary) << garbage;
    EXPECT_THROW(LocalStore(folder(), "casino"), StorageError);
    EXPECT_EQ(bytesOf(damaged), garbage);

    {
        LocalStore good(folder(), "KeltData");
        good.set("apkVersion", std::string("1"));
        good.flush();
    }
    const fs::path readOnly = folder() / "KeltData.store";
    const std::string before = bytesOf(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read);
    // The superuser is not held back by permission bits, so the refusal can only be expected for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_THROW(LocalStore(folder(), "KeltData"), StorageError);
        EXPECT_EQ(bytesOf(readOnly), before);
    }
    fs::permissions(readOnly, fs::perms::owner_all);
}

}  // namespace
}  // namespace platform::system
