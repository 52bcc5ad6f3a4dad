/*
 * Checks how ConfinedFolder looks up, classifies, removes and reads entries by name when links
 * lead both inside and outside its root. SetUp builds a fresh tree for each test, and folder()
 * then makes the object under test over it. The tests look at the disk as well as at the returned
 * values, so that a removal is seen to touch nothing outside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/PathRefused.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace platform::system {
namespace {

namespace fs = std::filesystem;

// A root with a file, a folder and links inside and out, beside an outside folder.
class ConfinedEntryTest : public ::testing::Test {
protected:
    // The files are written first, because that puts the root in place for the links. `away` and
    // `secretlink` end outside the root, while `near` ends at a file within it.
    void SetUp() override {
        temp_.write("root/file.txt", "inside");
        temp_.write("root/folder/deep/a.txt", "a");
        temp_.write("outside/secret.txt", "secret");
        fs::create_directory_symlink(temp_.path() / "outside", root() / "away");
        fs::create_symlink(temp_.path() / "outside/secret.txt", root() / "secretlink");
        fs::create_symlink(root() / "file.txt", root() / "near");
    }

    fs::path root() const { return temp_.path() / "root"; }
    ConfinedFolder folder() const { return ConfinedFolder(root(), "the root"); }

    test_support::TempFolder temp_;
};

TEST_F(ConfinedEntryTest, NamesThatLeaveTheRootAreAbsent) {
    const ConfinedFolder confined = folder();
    EXPECT_TRUE(confined.entry("file.txt"));
    EXPECT_TRUE(confined.entry("folder//deep/a.txt")) << "an empty step is ignored";
    EXPECT_TRUE(confined.entry("folder"));
    // "." and "folder/.." lead to the root itself, which is not one of its entries. The last name
    // holds a single backslash, written as an escape.
    for (const char* name : {"../outside/secret.txt", "/etc/passwd", "away/secret.txt", "", ".", "folder/..",
                             "missing.txt", "a\\b"}) {
        EXPECT_FALSE(confined.entry(name)) << name;
    }
    EXPECT_FALSE(ConfinedFolder({}, "nothing").entry("file.txt"));
}

TEST_F(ConfinedEntryTest, OnlyRegularFilesInsideTheRootAreFiles) {
    const ConfinedFolder confined = folder();
    EXPECT_TRUE(confined.holdsFile("file.txt"));
    EXPECT_TRUE(confined.holdsFile("near")) << "a link that stays inside";
    EXPECT_FALSE(confined.holdsFile("folder"));
    EXPECT_FALSE(confined.holdsFile("secretlink"));
    EXPECT_FALSE(confined.holdsFile("away/secret.txt"));
}

TEST_F(ConfinedEntryTest, RemovingALinkLeavesWhatItLinksTo) {
    const ConfinedFolder confined = folder();
    EXPECT_TRUE(confined.removeEntry("away"));
    EXPECT_TRUE(confined.removeEntry("secretlink"));
    // symlink_status looks at the link itself. Following it would report a link whose target had
    // gone as absent, even if the link were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "away")));
    EXPECT_TRUE(fs::exists(temp_.path() / "outside/secret.txt"));
    EXPECT_TRUE(confined.removeEntry("folder")) << "a folder goes with all it holds";
    EXPECT_FALSE(fs::exists(root() / "folder"));
    EXPECT_FALSE(confined.removeEntry("away/secret.txt"));
    EXPECT_FALSE(confined.removeEntry("."));
    EXPECT_TRUE(fs::exists(root() / "file.txt"));
}

TEST_F(ConfinedEntryTest, ReadsAWholeFileUpToItsCap) {
    const ConfinedFolder confined = folder();
    // "inside" is six bytes long, so a cap of 6 still reads it and a cap of 5 does not: the cap
    // itself is allowed.
    EXPECT_EQ(confined.readAll("file.txt", 6), "inside");
    EXPECT_EQ(test_support::errorText([&] { confined.readAll("file.txt", 5); }),
              "file \"file.txt\" is larger than 5 bytes");
    EXPECT_THROW(confined.readAll("secretlink", 100), PathRefused);
    EXPECT_THROW(confined.readAll("folder", 100), PathRefused);
}

}  // namespace
}  // namespace platform::system
