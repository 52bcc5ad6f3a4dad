/*
 * Runs Cleaner against real files under a temporary folder that holds one root for the application
 * and one for the user. A test lays out the packaged and the downloaded index, seals the
 * application root and calls check(), which makes a Cleaner, runs init() and then isDirty(). The
 * outcome is read in up to three places: the returned flag, the DIRTY value in the "casino" store,
 * and whether the user's index file is still there. The two roots and the application descriptor
 * are process-wide settings, so SetUp() installs them and TearDown() clears them again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "cleaner/Cleaner.hpp"
#include "cleaner/MasterIndex.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/Folders.hpp"
#include "platform/system/LocalStore.hpp"
#include "platform/system/StorageError.hpp"
#include "support/TempFolder.hpp"

namespace brx::corvid::cleaner {
namespace {

namespace fs = std::filesystem;
using platform::system::Folders;
using platform::system::LocalStore;
using platform::system::StoreValue;

constexpr const char* kFolder = "pocketforge/casino3/goldharbor/";
const std::string kUserIndex = std::string(kFolder) + "keltuppdb/goldharbor";
// Both copies share one relative path; the packaged one differs only by this suffix and by the
// root it lies under.
const std::string kPackagedIndex = kUserIndex + ".fromapk_server";
// One element between the two markers, which makes this text usable as either copy.
const std::string kGood = "header\n" + std::string(MasterIndex::UPGRADE_MARKER) + "\n<upgrade version='3'/>\n" +
                          std::string(MasterIndex::SIGNATURE_MARKER) + "\nAAAA\n";

// Two roots, as the launcher has them: the application's (read-only once filled) and the user's.
class CleanerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(appRoot());
        fs::create_directories(userRoot());
        Folders::setApplicationDirectory(appRoot());
        Folders::setUserDirectory(userRoot());
        platform::system::ApplicationDescriptor::setCurrent(
            R"(<application xmlns="urn:app"><versionNumber>5.0.0</versionNumber></application>)");
    }
    void TearDown() override {
        // Write permission comes back first: while the root is sealed, an ordinary user cannot
        // remove the entries directly inside it, and the temporary folder has to be cleared away
        // afterwards.
        fs::permissions(appRoot(), fs::perms::owner_all);
        Folders::setApplicationDirectory({});
        Folders::setUserDirectory({});
        platform::system::ApplicationDescriptor::setCurrent("");
    }

    fs::path appRoot() const { return temp_.path() / "app"; }
    fs::path userRoot() const { return temp_.path() / "user"; }

    void package(const std::string& text) {
        temp_.write(fs::path("app") / kPackagedIndex, text);
    }
    // Changes the root directory alone, not what lies below it. Reading and walking through it
    // still work, but adding or removing entries directly in it fails, so package() has to run
    // before this.
    void sealPackage() { fs::permissions(appRoot(), fs::perms::owner_read | fs::perms::owner_exec); }
    void download(const std::string& text) { temp_.write(fs::path("user") / kUserIndex, text); }
    // Stores the version that the check compares with the application's versionNumber.
    void saveVersion(const std::string& version) {
        const auto store = LocalStore::getLocal("KeltData");
        store->set("apkVersion", version);
        store->flush();
    }
    bool userIndexExists() const { return fs::exists(userRoot() / kUserIndex); }
    // The optional keeps "nothing stored" apart from a stored false, so comparing it with
    // StoreValue(false) also demands that a verdict was written.
    std::optional<StoreValue> verdict() const { return LocalStore::getLocal("casino")->get("DIRTY"); }

    // init() then isDirty(), as the launcher calls them.
    bool check() {
        // A new object for every call, so what carries over between two checks lies in the files,
        // the stores and the process-wide settings.
        Cleaner cleaner;
        cleaner.init(kFolder, "goldharbor");
        return cleaner.isDirty();
    }

    test_support::TempFolder temp_;
};

// Nothing is downloaded and no version is saved here, so the check has only the packaged copy to
// go by.
TEST_F(CleanerTest, FirstStartIsStaleAndDeletesNothing) {
    package(kGood);
    sealPackage();
    EXPECT_TRUE(check());
    EXPECT_EQ(verdict(), StoreValue(true));
    EXPECT_TRUE(fs::exists(appRoot() / kPackagedIndex));
}

// With both copies usable, the version texts alone decide. A missing saved version behaves like an
// empty one: it differs from "5.0.0" and is stale, but equals an empty application version and is
// not. The texts must match exactly, so the trailing space in "5.0.0 " is enough to be stale.
TEST_F(CleanerTest, BothCopiesGoodComparesTheSavedVersion) {
    const struct {
        const char* what;
        std::optional<std::string> saved;
        const char* appVersion;
        bool stale;
    } cases[] = {
        {"the same version", "5.0.0", "5.0.0", false},
        {"another version", "4.9.9", "5.0.0", true},
        {"no saved version", std::nullopt, "5.0.0", true},
        {"no saved version and no application version", std::nullopt, "", false},
        {"exact text", "5.0.0 ", "5.0.0", true},
    };
    package(kGood);
    sealPackage();
    for (const auto& c : cases) {
        download(kGood);
        // Drops the version and verdict of the row before; otherwise the rows without a saved
        // version would still find "4.9.9" on disk.
        fs::remove_all(userRoot() / "stores");
        if (c.saved) {
            saveVersion(*c.saved);
        }
        platform::system::ApplicationDescriptor::setCurrent(
            std::string(R"(<application xmlns="urn:app"><versionNumber>)") + c.appVersion +
            "</versionNumber></application>");
        EXPECT_EQ(check(), c.stale) << c.what;
        EXPECT_EQ(verdict(), StoreValue(c.stale)) << c.what;
        EXPECT_TRUE(userIndexExists()) << c.what << ": a version mismatch keeps the user copy";
    }
}

TEST_F(CleanerTest, UnusableInformationInEitherCopyIsStaleAndDeletesTheUserCopy) {
    const struct {
        const char* what;
        std::optional<std::string> packaged;
        std::string user;
    } cases[] = {
        {"no packaged copy", std::nullopt, kGood},
        {"packaged copy without the marker", "<upgrade/>", kGood},
        {"packaged copy with two elements", std::string(MasterIndex::UPGRADE_MARKER) + "<a/><b/>", kGood},
        {"user copy with an empty section", kGood,
         std::string(MasterIndex::UPGRADE_MARKER) + std::string(MasterIndex::SIGNATURE_MARKER)},
        {"user copy malformed", kGood, std::string(MasterIndex::UPGRADE_MARKER) + "<a>"},
    };
    for (const auto& c : cases) {
        // The row before left the root sealed, and neither removing the old package nor writing a
        // new one works until it is opened again.
        fs::permissions(appRoot(), fs::perms::owner_all);
        fs::remove_all(appRoot() / "pocketforge");
        if (c.packaged) {
            package(*c.packaged);
        }
        sealPackage();
        download(c.user);
        // The same version as the application's, so a stale verdict can come only from the index
        // copies.
        saveVersion("5.0.0");
        EXPECT_TRUE(check()) << c.what;
        // The user copy goes even when the fault lies in the packaged one, as in the first three
        // rows, where the user copy itself is good.
        EXPECT_FALSE(userIndexExists()) << c.what;
        EXPECT_EQ(verdict(), StoreValue(true)) << c.what;
    }
}

TEST_F(CleanerTest, AUserCopyThatLinksOutOfItsRootCountsAsMissingAndOnlyTheLinkGoes) {
    package(kGood);
    sealPackage();
    // The target is a good index and the saved version matches, so following the link would give a
    // verdict of not stale.
    temp_.write("elsewhere/index", kGood);
    fs::create_directories((userRoot() / kUserIndex).parent_path());
    fs::create_symlink(temp_.path() / "elsewhere/index", userRoot() / kUserIndex);
    saveVersion("5.0.0");
    EXPECT_TRUE(check());
    // symlink_status() looks at the link itself, so a link left behind would be found even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(userRoot() / kUserIndex)));
    EXPECT_TRUE(fs::exists(temp_.path() / "elsewhere/index"));
}

TEST_F(CleanerTest, ADamagedVerdictStoreIsAnErrorAndStaysAsItWas) {
    package(kGood);
    sealPackage();
    const std::string garbage(4096, 'z');
    // Written where the "casino" store keeps its file, before anything in this test opens that
    // store.
    temp_.write("user/stores/casino.store", garbage);
    EXPECT_THROW(check(), platform::system::StorageError);
    std::ifstream in(userRoot() / "stores/casino.store", std::ios::binary);
    // Compares the whole file byte for byte, which shows that the failed check neither replaced
    // nor shortened it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

}  // namespace
}  // namespace brx::corvid::cleaner
