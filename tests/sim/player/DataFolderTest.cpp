#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <vector>

#include "sim/player/DataFolder.hpp"
#include "sim/player/PlayerStores.hpp"
#include "support/ErrorText.hpp"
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

// The host's store and the table's lie side by side in a folder made for them, and serve one player
// at a time: a second is refused while the first holds them, however the first ends.
TEST(DataFolderTest, TheStoresLieInAFolderMadeForThemAndServeOnePlayerAtATime) {
    const test_support::TempFolder temp;
    const auto folder = DataFolder::folder(temp.path().c_str(), nullptr);
    {
        const PlayerStores stores = PlayerStores::inFolder(folder);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "storage.sqlite"));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "table.sqlite"));
        EXPECT_NE(stores.host, stores.table);
        EXPECT_EQ(test_support::errorText([&] { PlayerStores::inFolder(folder); }),
                  "the stores in " + folder.string() + " are in use by another player");
    }
    EXPECT_NO_THROW(PlayerStores::inFolder(folder));

    // A player killed while it holds them lets them go.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const PlayerStores held = PlayerStores::inFolder(folder);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_NO_THROW(PlayerStores::inFolder(folder));
}

}  // namespace
}  // namespace sim::player
