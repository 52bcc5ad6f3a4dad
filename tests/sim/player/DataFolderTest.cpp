/*
 * Checks where the player keeps its data, with the data home and the home folder passed as plain
 * arguments, so the environment stays untouched. An absolute data home wins, an absolute home
 * folder comes next, and with neither the call throws. The storage file is then placed in the
 * chosen folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "sim/player/DataFolder.hpp"
#include "support/TempFolder.hpp"

namespace sim::player {
namespace {

TEST(DataFolderTest, FollowsTheDataHomeAndFallsBackToTheHomeFolder) {
    struct Case {
        // Null stands for a variable that is not set; an empty value must count the same.
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const std::vector<Case> cases{
        {"/data", "/home/ann", "/data/pocket-parlour"},
        {nullptr, "/home/ann", "/home/ann/.local/share/pocket-parlour"},
        {"", "/home/ann", "/home/ann/.local/share/pocket-parlour"},
        // A relative data home would depend on where the player was started.
        {"data", "/home/ann", "/home/ann/.local/share/pocket-parlour"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DataFolder::folder(each.xdg, each.home), std::filesystem::path(each.folder))
            << (each.xdg ? each.xdg : "(unset)");
    }
    EXPECT_THROW(DataFolder::folder(nullptr, nullptr), std::runtime_error);
    EXPECT_THROW(DataFolder::folder("rel", "home"), std::runtime_error);
}

TEST(DataFolderTest, TheStorageFileLiesInAFolderMadeForIt) {
    const test_support::TempFolder temp;
    // The temporary folder serves as an absolute data home, so no home folder is needed.
    const auto folder = DataFolder::folder(temp.path().c_str(), nullptr);
    const auto file = DataFolder::storageFile(folder);
    EXPECT_EQ(file, temp.path() / "pocket-parlour" / "storage.sqlite");
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
}

}  // namespace
}  // namespace sim::player
