/*
 * Runs one set of tests on MemoryStorage and SqliteStorage through the Storage interface, holding
 * both to the same behaviour. GoogleTest builds a fixture for each pair of test and store type,
 * and its initializers make a new store, so no test relies on what another saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sim/host/MemoryStorage.hpp"
#include "sim/host/SqliteStorage.hpp"
#include "support/TempFolder.hpp"

namespace sim::host {
namespace {

// Both stores must keep the same promises; each fixture makes a fresh one.
template <class Store>
class StorageTest : public ::testing::Test {
protected:
    std::unique_ptr<Storage> make() {
        // Decided at compile time for each Store; the branch not taken is discarded. Only the
        // SQLite store needs a path.
        if constexpr (std::is_same_v<Store, SqliteStorage>) {
            return std::make_unique<SqliteStorage>(temp_.path() / "host.db");
        } else {
            return std::make_unique<Store>();
        }
    }

    test_support::TempFolder temp_;
    // Must stay below temp_: members are initialized in order of declaration and make() reads the
    // folder's path. Destruction runs in reverse, so the store is closed before the folder object
    // goes.
    std::unique_ptr<Storage> storage_ = make();
};

using Stores = ::testing::Types<MemoryStorage, SqliteStorage>;
TYPED_TEST_SUITE(StorageTest, Stores);

TYPED_TEST(StorageTest, GivesEmptyTextForWhatWasNeverSaved) {
    EXPECT_EQ(this->storage_->loadData("settings", "sound"), "");
    EXPECT_EQ(this->storage_->loadData("", ""), "");
}

TYPED_TEST(StorageTest, KeepsTheLastValueSavedUnderEachBucketAndKey) {
    Storage& storage = *this->storage_;
    storage.saveData("settings", "sound", "on");
    storage.saveData("settings", "sound", "off");
    storage.saveData("settings", "speed", "fast");
    storage.saveData("blackjack", "sound", "quiet");
    EXPECT_EQ(storage.loadData("settings", "sound"), "off");
    EXPECT_EQ(storage.loadData("settings", "speed"), "fast");
    EXPECT_EQ(storage.loadData("blackjack", "sound"), "quiet");
    EXPECT_EQ(storage.loadData("blackjack", "speed"), "") << "buckets do not share keys";
}

TYPED_TEST(StorageTest, StoresTextVerbatim) {
    Storage& storage = *this->storage_;
    // The length 10 is given because a string built from the literal alone would end at the zero
    // byte, as "nul".
    const std::string cases[] = {
        "it's \"quoted\"",
        "'); DROP TABLE entries; --",
        "x' OR '1'='1",
        "Mise: 5 \xe2\x82\xac, \xe4\xb8\xad\xe6\x96\x87, \xf0\x9f\x82\xa1",
        std::string("nul\0inside", 10),
        "",
        "line\nbreak\ttab ",
    };
    // Each text serves as bucket, key and value. All are saved before any is read, so two texts
    // confused with each other would show up as a wrong value.
    for (const std::string& text : cases) {
        storage.saveData(text, text, text);
    }
    for (const std::string& text : cases) {
        EXPECT_EQ(storage.loadData(text, text), text) << text;
    }
    storage.saveData("settings", "name", "someone");
    storage.saveData("settings", "name", "");
    EXPECT_EQ(storage.loadData("settings", "name"), "") << "an empty value replaces the old one";
}

// A conditional save writes only over the value its writer read, nothing counting as empty text.
TYPED_TEST(StorageTest, ReplacesOnlyTheValueItWasToldOf) {
    Storage& storage = *this->storage_;
    // Nothing is saved yet, which counts as "", so the expected value matches.
    EXPECT_TRUE(storage.replaceData("table", "state", "", "one"));
    EXPECT_FALSE(storage.replaceData("table", "state", "", "two")) << "someone saved first";
    EXPECT_FALSE(storage.replaceData("table", "state", "on", "two")) << "a prefix is not the value";
    EXPECT_EQ(storage.loadData("table", "state"), "one");
    EXPECT_TRUE(storage.replaceData("table", "state", "one", "three"));
    EXPECT_EQ(storage.loadData("table", "state"), "three");
    // A plain save changes what the next conditional one must name: "four", no longer "three".
    storage.saveData("table", "state", "four");
    EXPECT_TRUE(storage.replaceData("table", "state", "four", "five")) << "the store is usable after a refusal";
    EXPECT_EQ(storage.loadData("table", "state"), "five");
}

}  // namespace
}  // namespace sim::host
