/*
 * Checks how StylePackages finds and loads the two packages from disk, and that what it loads
 * serves LobbyStyles as well as modules built in place. The fixture points the process-wide
 * folders at temporary directories and resets the clock, and each test copies in the files it
 * needs. Loading has two stages: load() settles the paths at once, while the modules become ready,
 * or fail, only when the clock advances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/system/Folders.hpp"
#include "platform/system/PathRefused.hpp"
#include "platform/time/Clock.hpp"
#include "sim/styles/LobbyLook.hpp"
#include "sim/styles/StylePackages.hpp"
#include "support/RecordingStyleManager.hpp"
#include "support/TempFolder.hpp"

namespace sim::styles {
namespace {

namespace fs = std::filesystem;

// Goes to StylePackages and to LobbyStyles alike, so the loader and the caller of the modules are
// the same domain.
constexpr const char* lobbyDomain = "app://pocket-parlour";

// An application folder holding the two style packages the build made, and a user folder.
class StylePackagesTest : public ::testing::Test {
protected:
    // The temporary folders are members, so they exist before this body runs and still exist while
    // the destructor's body clears the paths. Clearing matters because Folders and Clock are
    // static state that the next test would otherwise inherit.
    StylePackagesTest() {
        platform::time::Clock::instance().reset();
        platform::system::Folders::setApplicationDirectory(app.path());
        platform::system::Folders::setUserDirectory(user.path());
    }
    ~StylePackagesTest() override {
        platform::system::Folders::setApplicationDirectory({});
        platform::system::Folders::setUserDirectory({});
        platform::time::Clock::instance().reset();
    }

    // Copies one built package into `root`/styles. The folder may already exist, but copy_file
    // throws if the file does, so install each name once per root.
    static void install(const fs::path& root, const char* file) {
        fs::create_directories(root / "styles");
        fs::copy_file(fs::path(PP_STYLE_PACKAGES) / file, root / "styles" / file);
    }

    test_support::TempFolder app;
    test_support::TempFolder user;
};

TEST_F(StylePackagesTest, BothPackagesLoadFromTheApplicationFolderAndTheLobbyAppliesThem) {
    install(app.path(), "styling.so");
    install(app.path(), "branding.so");
    StylePackages packages(lobbyDomain);
    int ready = 0;
    packages.load([&] { ++ready; });
    // Nothing is ready straight after load(); advancing the clock by 0 is enough to run the
    // pending work and the callback, exactly once.
    EXPECT_FALSE(packages.ready());
    platform::time::Clock::instance().advance(0);
    ASSERT_TRUE(packages.ready());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(packages.baseTheme().sandbox->type(), "application");

    // The manager lives outside the block and the styles inside it, so the styles are gone before
    // unload() and the manager can still be counted afterwards.
    auto manager = std::make_shared<test_support::RecordingStyleManager>();
    {
        LobbyStyles styles(packages.baseTheme(), packages.brandLayer(), lobbyDomain);
        styles.open(manager);
        EXPECT_EQ(manager->declarationCount(), 174U);
        const LobbyLook look = LobbyLook::read(*manager);
        EXPECT_NE(look.logo, nullptr);
        EXPECT_EQ(look.tabs.size(), 5U);
        // Inside the application's sandbox nothing is granted.
        EXPECT_TRUE(packages.baseTheme().sandbox->allowedDomains().empty());
        styles.close();
    }
    EXPECT_EQ(manager->declarationCount(), 0U);
    packages.unload();
    EXPECT_FALSE(packages.ready());
}

TEST_F(StylePackagesTest, APackageInTheUserFolderIsNeverLoaded) {
    install(app.path(), "styling.so");
    install(user.path(), "branding.so");
    StylePackages packages(lobbyDomain);
    // The base theme is in its right place, so the brand layer's location alone causes the throw,
    // and it comes from load() itself. Advancing the clock afterwards shows that no half of the
    // pair becomes ready later.
    EXPECT_THROW(packages.load([] {}), platform::system::PathRefused);
    platform::time::Clock::instance().advance(0);
    EXPECT_FALSE(packages.ready());
}

TEST_F(StylePackagesTest, AFileThatIsNoStyleModuleIsRefused) {
    install(app.path(), "styling.so");
    fs::create_directories(app.path() / "styles");
    // The base theme's package under the brand layer's name answers as a style module, so take
    // bytes that are no package at all.
    app.write("styles/branding.so", "not a shared library");
    StylePackages packages(lobbyDomain);
    packages.load([] {});
    // The path is acceptable here, so load() returns normally and the failure comes out of the
    // clock's advance instead.
    EXPECT_ANY_THROW(platform::time::Clock::instance().advance(0));
    EXPECT_FALSE(packages.ready());
}

}  // namespace
}  // namespace sim::styles
