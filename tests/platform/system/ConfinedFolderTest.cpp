/*
 * Checks which file names a ConfinedFolder resolves and which it refuses, and with what words. The
 * refusal helper turns the PathRefused exception into its reason, so the tests can compare tables
 * of names and reasons. Names that are wrong by their text alone are tried against a folder that
 * does not exist and again against a real one; the fixture adds files and symbolic links to test
 * where a name really leads. Accepted names must come back as the canonical path of the file
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/PathRefused.hpp"
#include "support/TempFolder.hpp"

namespace platform::system {
namespace {

namespace fs = std::filesystem;

// The folder puts this label into its reasons. The tables below spell it out in full, so changing
// it means changing them too.
constexpr const char* kCalled = "the test's folder";

struct Refusal {
    std::string name;
    std::string reason;
};

// The reason `folder` gives for refusing `name`, or "" when it resolves it.
std::string refusal(const ConfinedFolder& folder, const std::string& name) {
    try {
        folder.resolve(name);
    } catch (const PathRefused& refused) {
        // Each refusal also has its parts checked: the name comes back exactly as given, and the
        // message joins the two, as in: file "sub" is not a regular file.
        EXPECT_EQ(refused.name(), name);
        EXPECT_EQ(std::string(refused.what()), "file \"" + name + "\" " + refused.reason());
        return refused.reason();
    }
    // Since an empty string stands for success, a refusal with an empty reason could not be told
    // apart from it.
    return "";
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
    // The path leads nowhere, so a check that touched the disk first would report a missing file
    // instead of the fault in the name.
    const ConfinedFolder folder("/nonexistent/pp_confined", kCalled);
    for (const Refusal& refused : kRefusedByName) {
        EXPECT_EQ(refusal(folder, refused.name), refused.reason) << refused.name;
    }
    // A well-formed name gets past the text checks and fails only at the lookup. The folder cannot
    // be canonicalised here, so the reason shows its path as it was given.
    EXPECT_EQ(refusal(folder, "a.txt"), "is not in the test's folder /nonexistent/pp_confined");
}

TEST(ConfinedFolderNameTest, NoFolderIsNotTheWorkingDirectory) {
    const ConfinedFolder folder("", kCalled);
    // An empty path joined with a name would be looked up in the working directory, where a file
    // of this name may well exist. The folder must refuse before that happens.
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
        // Creates both the folder and its subfolder. The outside file lies next to the folder, one
        // step up, where the outward links lead.
        fs::create_directories(path_ / "sub");
        for (const fs::path& file :
             {root_ / "outside.txt", path_ / "inside.txt", path_ / "sub" / "nested.txt"}) {
            // The temporary stream is closed at the end of the statement, so the file is complete
            // before anything looks at it.
            std::ofstream(file) << "text";
        }
        // Relative link targets count from the folder that holds the link, not from the working
        // directory.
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
    // The names refused by their text must give the same reasons when the folder exists.
    std::vector<Refusal> cases = kRefusedByName;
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
    // The name up links to a directory outside, yet its reason is the place, not the file type.
    // Missing files report the canonical folder, which may differ from path_ if the temporary path
    // itself contains links.
    for (const Refusal& refused : cases) {
        EXPECT_EQ(refusal(folder, refused.name), refused.reason) << refused.name;
    }
}

// Different spellings of one file, with a leading dot or a doubled slash, give the same path. A
// link that stays inside resolves to its target, not to the link's own name.
TEST_F(ConfinedFolderTest, ResolvesNamesInsideTheFolderToTheFileItself) {
    const ConfinedFolder folder(path_, kCalled);
    const fs::path inside = fs::canonical(path_ / "inside.txt");
    const fs::path nested = fs::canonical(path_ / "sub" / "nested.txt");
    EXPECT_EQ(folder.path(), fs::canonical(path_));
    EXPECT_EQ(folder.resolve("inside.txt"), inside);
    EXPECT_EQ(folder.resolve("./inside.txt"), inside);
    EXPECT_EQ(folder.resolve("sub/nested.txt"), nested);
    EXPECT_EQ(folder.resolve("sub//nested.txt"), nested);
    EXPECT_EQ(folder.resolve("link_in.txt"), nested);
}

TEST_F(ConfinedFolderTest, AFolderGivenThroughALinkStillConfinesToItsTarget) {
    // The alias is a link to the real folder. Comparing canonical file paths with the alias as
    // written would refuse every file, so the folder has to be canonicalised as well; links
    // leading out of the target stay refused.
    fs::create_directory_symlink("folder", root_ / "alias");
    const ConfinedFolder folder(root_ / "alias", kCalled);
    EXPECT_EQ(folder.resolve("inside.txt"), fs::canonical(path_ / "inside.txt"));
    EXPECT_EQ(refusal(folder, "link_out.txt"), "links to a place outside the test's folder");
}

}  // namespace
}  // namespace platform::system
