/*
 * Checks which names ConfinedFolder resolves and which it refuses, and that OpenFolder, which
 * holds the folder open, gives the same answers. Most refusals go through refusal(), which tries
 * both lookups and requires the same reason from each. Tables list the names with their exact
 * reasons, and the fixture builds a folder with links in and out of it. The last tests cover a
 * pipe, a folder swapped while it is open and a folder reached through a link.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/OpenFolder.hpp"
#include "platform/system/PathRefused.hpp"
#include "support/TempFolder.hpp"

namespace platform::system {
namespace {

namespace fs = std::filesystem;

// The wording that the expected reasons repeat, as in "steps out of the test's folder".
constexpr const char* kCalled = "the test's folder";

struct Refusal {
    std::string name;
    std::string reason;
};

// Runs the call and returns the reason if it throws PathRefused, or an empty string if it
// finishes. Another kind of exception is not caught and fails the test.
template <typename Call>
std::string reasonOf(const std::string& name, Call call) {
    try {
        call();
    } catch (const PathRefused& refused) {
        EXPECT_EQ(refused.name(), name);
        // The full message must be made of the name and the reason, as in: file "up" links to a
        // place outside the test's folder.
        EXPECT_EQ(std::string(refused.what()), "file \"" + name + "\" " + refused.reason());
        return refused.reason();
    }
    return "";
}

// The reason `folder` gives for refusing `name`, or "" when it resolves it. The folder held open
// must refuse the same names for the same reason, whichever road its lookup takes.
std::string refusal(const ConfinedFolder& folder, const std::string& name) {
    const std::string resolved = reasonOf(name, [&] { (void)folder.resolve(name); });
    // Built outside reasonOf, so an exception from the constructor is not mistaken for a refused
    // name. A folder that is missing or not given must therefore be accepted here and refused only
    // by open().
    const OpenFolder opened(folder);
    EXPECT_EQ(reasonOf(name, [&] { (void)opened.open(name); }), resolved) << name << " opened";
    return resolved;
}

// Reads as many bytes as size() promises, then expects the end, so a size that is too small or too
// large fails the test.
std::string contents(ConfinedFile file) {
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    const std::size_t read =
        file.read({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(read, bytes.size());
    EXPECT_TRUE(file.atEnd());
    return bytes;
}

// Names refused by their text alone, so the folder need not even exist.
const std::vector<Refusal> kRefusedByName{
    {"", "is an empty name; name a file in the test's folder"},
    {"..", "steps out of the test's folder with \"..\""},
    {"a/../b", "steps out of the test's folder with \"..\""},
    {"a/..", "steps out of the test's folder with \"..\""},
    {"/etc/passwd", "is an absolute path; name it relative to the test's folder"},
    {"a\\b", "uses a backslash; folders are separated by \"/\""},
    {"..\\b", "uses a backslash; folders are separated by \"/\""},
};

TEST(ConfinedFolderNameTest, RefusesNamesThatWouldLeaveAFolderThatDoesNotExist) {
    const ConfinedFolder folder("/nonexistent/pp_confined", kCalled);
    for (const Refusal& refused : kRefusedByName) {
        EXPECT_EQ(refusal(folder, refused.name), refused.reason) << refused.name;
    }
    // Nothing is wrong with this name as text, so the lookup goes as far as the folder, and the
    // reason gives the path that was tried.
    EXPECT_EQ(refusal(folder, "a.txt"), "is not in the test's folder /nonexistent/pp_confined");
}

TEST(ConfinedFolderNameTest, NoFolderIsNotTheWorkingDirectory) {
    const ConfinedFolder folder("", kCalled);
    // An empty path joined to a name would leave a relative path, which the system looks up in the
    // working directory. The reason has to say that no folder was given, not that the file is
    // missing.
    EXPECT_EQ(refusal(folder, "CMakeLists.txt"), "cannot be found: the test's folder is not given");
}

// A folder with a file outside it and links pointing in and out:
//     outside.txt
//     folder/inside.txt  folder/sub/nested.txt
//     folder/link_in.txt -> sub/nested.txt  folder/link_out.txt -> ../outside.txt  folder/up -> ..
class ConfinedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.path();
        path_ = root_ / "folder";
        fs::create_directories(path_ / "sub");
        for (const fs::path& file :
             {root_ / "outside.txt", path_ / "inside.txt", path_ / "sub" / "nested.txt"}) {
            std::ofstream(file) << "text";
        }
        // A relative link target counts from the folder that holds the link: "../outside.txt" in
        // `folder` is the file beside `folder`.
        fs::create_symlink("sub/nested.txt", path_ / "link_in.txt");
        fs::create_symlink("../outside.txt", path_ / "link_out.txt");
        fs::create_directory_symlink("..", path_ / "up");
    }

    test_support::TempFolder temp_;
    fs::path root_;
    fs::path path_;
};

TEST_F(ConfinedFolderTest, RefusesNamesThatLeaveTheFolderOrNameNoFile) {
    const ConfinedFolder folder(path_, kCalled);
    // A copy, so the names added here do not reach the shared table.
    std::vector<Refusal> cases = kRefusedByName;
    // This path does lead to a file inside the folder, which shows that an absolute name is
    // refused for its form and not for where it ends.
    const std::string absoluteInside = (path_ / "inside.txt").string();
    cases.insert(cases.end(),
                 {
                     {absoluteInside, "is an absolute path; name it relative to the test's folder"},
                     // Refused by the name alone, even where the steps come back inside.
                     {"sub/../inside.txt", "steps out of the test's folder with \"..\""},
                     {"link_out.txt", "links to a place outside the test's folder"},
                     {"up/outside.txt", "links to a place outside the test's folder"},
                     {"up", "links to a place outside the test's folder"},
                     {"sub", "is not a regular file"},
                     {".", "is not a regular file"},
                     {"missing.txt", "is not in the test's folder " + fs::canonical(path_).string()},
                 });
    for (const Refusal& refused : cases) {
        EXPECT_EQ(refusal(folder, refused.name), refused.reason) << refused.name;
    }
}

TEST_F(ConfinedFolderTest, ResolvesNamesInsideTheFolderToTheFileItself) {
    const ConfinedFolder folder(path_, kCalled);
    // Canonical paths are compared because the temporary folder may itself lie behind a link, and
    // resolve() returns the path with its links followed.
    const fs::path inside = fs::canonical(path_ / "inside.txt");
    const fs::path nested = fs::canonical(path_ / "sub" / "nested.txt");
    EXPECT_EQ(folder.path(), fs::canonical(path_));
    EXPECT_EQ(folder.resolve("inside.txt"), inside);
    EXPECT_EQ(folder.resolve("./inside.txt"), inside);
    EXPECT_EQ(folder.resolve("sub/nested.txt"), nested);
    EXPECT_EQ(folder.resolve("sub//nested.txt"), nested);
    EXPECT_EQ(folder.resolve("link_in.txt"), nested);
}

TEST_F(ConfinedFolderTest, AnOpenFolderReadsTheFilesItsNamesReach) {
    fs::create_symlink(path_ / "sub" / "nested.txt", path_ / "absolute_in.txt");
    fs::create_symlink(root_ / "outside.txt", path_ / "absolute_out.txt");
    // SetUp wrote "text" into every file. New contents here let the checks below tell the nested
    // file from the others.
    std::ofstream(path_ / "sub" / "nested.txt") << "nested";
    const ConfinedFolder confined(path_, kCalled);
    const OpenFolder folder(confined);
    EXPECT_EQ(contents(folder.open("inside.txt")), "text");
    EXPECT_EQ(contents(folder.open("./inside.txt")), "text");
    EXPECT_EQ(contents(folder.open("sub//nested.txt")), "nested");
    EXPECT_EQ(contents(folder.open("link_in.txt")), "nested");
    // A link through an absolute path is judged by where it ends, as resolve() judges it.
    EXPECT_EQ(contents(folder.open("absolute_in.txt")), "nested");
    EXPECT_EQ(refusal(confined, "absolute_out.txt"), "links to a place outside the test's folder");
}

// A FIFO would block a plain open until a writer came; it is refused, not waited on.
TEST_F(ConfinedFolderTest, AnOpenFolderRefusesAFifoWithoutWaitingOnIt) {
    // Stops at once if the pipe cannot be made, since the name would then be refused as missing
    // and the test would show nothing about pipes.
    ASSERT_EQ(::mkfifo((path_ / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(refusal(ConfinedFolder(path_, kCalled), "pipe"), "is not a regular file");
}

// The folder swapped for a link to its parent after it was opened: names still reach nothing outside.
TEST_F(ConfinedFolderTest, AnOpenFolderSwappedForALinkOutStillConfines) {
    const ConfinedFolder confined(path_, kCalled);
    const OpenFolder folder(confined);
    // The rename comes after the folder was opened. From here on path_ leads to root_, where
    // outside.txt exists and inside.txt does not. Reading inside.txt below therefore shows that
    // names are looked up in the folder held open, now called `moved`, and not through its old
    // path.
    fs::rename(path_, root_ / "moved");
    fs::create_directory_symlink(root_, path_);
    EXPECT_EQ(reasonOf("outside.txt", [&] { (void)folder.open("outside.txt"); }),
              "links to a place outside the test's folder");
    EXPECT_EQ(contents(folder.open("inside.txt")), "text");
}

TEST_F(ConfinedFolderTest, AFolderGivenThroughALinkStillConfinesToItsTarget) {
    // The target is relative, so `alias` leads to the folder beside it. The limit must be that
    // folder and not the place where the link lies, or link_out.txt would count as inside.
    fs::create_directory_symlink("folder", root_ / "alias");
    const ConfinedFolder folder(root_ / "alias", kCalled);
    EXPECT_EQ(folder.resolve("inside.txt"), fs::canonical(path_ / "inside.txt"));
    EXPECT_EQ(refusal(folder, "link_out.txt"), "links to a place outside the test's folder");
}

}  // namespace
}  // namespace platform::system
