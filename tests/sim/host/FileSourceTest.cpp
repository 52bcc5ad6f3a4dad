/*
 * Checks the two sources a host reads its files from, one holding them in memory and one backed by
 * a folder on disk, and the fetcher that loads art packages through the second. A read gives back
 * the bytes together with a folder, or throws FileNotServed carrying the name asked for and a
 * message that is compared word for word. The folder tests build a real tree in a temporary folder
 * before each test, so expected texts that contain its path are worked out at run time.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/host/FileFetcher.hpp"
#include "sim/host/FileNotServed.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalApplicationDomain.hpp"
#include "sim/host/MemoryFileSource.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace sim::host {
namespace {

namespace fs = std::filesystem;
using test_support::errorText;

// Copies the bytes, so the result outlives the text. The braces pick the iterator-range
// constructor, since pointers can't convert to std::byte.
std::vector<std::byte> bytesOf(std::string_view text) {
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    return {first, first + text.size()};
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // An ofstream doesn't create missing folders, so they are made first.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the
    // file is flushed and closed before the function returns.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(MemoryFileSourceTest, ServesWhatWasPutLastUnderEachName) {
    MemoryFileSource source("/art");
    source.put("games/blackjack/config.xml", "<config/>");
    source.put("games/blackjack/table.png", std::vector<std::byte>{std::byte{0}, std::byte{0xff}});
    // A second put under the same name replaces the first, so the read below must give version 2.
    source.put("games/blackjack/config.xml", "<config version='2'/>");

    const SourcedFile config = source.read("games/blackjack/config.xml");
    EXPECT_EQ(config.bytes, bytesOf("<config version='2'/>"));
    EXPECT_EQ(config.folder, fs::path("/art"));
    EXPECT_EQ(source.read("games/blackjack/table.png").bytes,
              (std::vector<std::byte>{std::byte{0}, std::byte{0xff}}));
}

TEST(MemoryFileSourceTest, GivesNoFolderUnlessGivenOne) {
    MemoryFileSource source;
    // Empty content still counts as put: the read returns instead of throwing.
    source.put("a", "");
    EXPECT_EQ(source.read("a").folder, fs::path());
}

TEST(MemoryFileSourceTest, RefusesANameNotPut) {
    MemoryFileSource source;
    source.put("games/blackjack/config.xml", "");
    try {
        // Differs from the name put above only in the capital C, which pins that names are matched
        // with case.
        source.read("games/blackjack/Config.xml");
        FAIL() << "served a name that was not put";
    } catch (const FileNotServed& refused) {
        EXPECT_EQ(refused.name(), "games/blackjack/Config.xml");
        EXPECT_STREQ(refused.what(), "file \"games/blackjack/Config.xml\" is not among the host's files");
    }
}

// A host folder with a module's files and a secret beside it:
//     secret.txt  files/games/blackjack/config.xml  files/games/blackjack/out -> ../../../secret.txt
class FolderFileSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(temp_.path() / "secret.txt", "secret");
        writeFile(root() / "games/blackjack/config.xml", kConfig);
        // A link's relative target is resolved from the link's own folder. Three steps up from
        // files/games/blackjack lead to the temporary folder, where secret.txt really exists, so
        // the refusal is not due to a dangling link.
        fs::create_symlink("../../../secret.txt", root() / "games/blackjack/out");
    }

    fs::path root() const { return temp_.path() / "files"; }

    // The length is given because a view made from the bare literal would end at the \0. It counts
    // 8 for the opening tag, 1 for \0, 1 for \xff and 9 for the closing tag.
    static constexpr std::string_view kConfig{"<config>\0\xff</config>", 19};
    test_support::TempFolder temp_;
};

TEST_F(FolderFileSourceTest, ServesTheFileWithItsOwnFolder) {
    const FolderFileSource source(root());
    const SourcedFile file = source.read("games/blackjack/config.xml");
    EXPECT_EQ(file.bytes, bytesOf(kConfig));
    // The folder is the file's own rather than the root, with links resolved, so the expected path
    // goes through canonical() too.
    EXPECT_EQ(file.folder, fs::canonical(root() / "games/blackjack"));
}

TEST_F(FolderFileSourceTest, RefusesNamesOutsideItsFolderWithTheReason) {
    const FolderFileSource source(root());
    // The message for the missing file ends in the resolved root. canonical() throws for a path
    // that doesn't exist, so the table can be built only after SetUp has made the folder.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../secret.txt", "file \"../secret.txt\" steps out of the host's file folder with \"..\""},
        {"/etc/passwd",
         "file \"/etc/passwd\" is an absolute path; name it relative to the host's file folder"},
        {"games/blackjack/out",
         "file \"games/blackjack/out\" links to a place outside the host's file folder"},
        {"games/blackjack", "file \"games/blackjack\" is not a regular file"},
        {"games/roulette/config.xml", "file \"games/roulette/config.xml\" is not in the host's file folder " +
                                          fs::canonical(root()).string()},
        {"", "file \"\" is an empty name; name a file in the host's file folder"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(errorText([&] {
                      // The inner try checks the refused name and then rethrows, so that errorText
                      // still gets the exception whose message is compared.
                      try {
                          source.read(name);
                      } catch (const FileNotServed& refused) {
                          EXPECT_EQ(refused.name(), name);
                          throw;
                      }
                  }),
                  message)
            << name;
    }
}

TEST_F(FolderFileSourceTest, RefusesAFileOverTheSizeCap) {
    // The cap is inclusive: the 19 bytes pass under a cap of 19 and are refused under 18.
    EXPECT_EQ(FolderFileSource(root(), kConfig.size()).read("games/blackjack/config.xml").bytes.size(),
              kConfig.size());
    EXPECT_EQ(
        errorText([&] { FolderFileSource(root(), kConfig.size() - 1).read("games/blackjack/config.xml"); }),
        "file \"games/blackjack/config.xml\" is larger than 18 bytes");
}

// A package's own files are held to the cap of the source that served the package.
TEST_F(FolderFileSourceTest, HoldsThePackagesItServesToItsSizeCap) {
    // 200 bytes that are no PNG fail under both caps used below, but for different reasons. The
    // package XML is far shorter than either cap, so the picture alone can exceed one.
    const std::string png(200, 'x');
    writeFile(root() / "art/pic.png", png);
    writeFile(root() / "art/p.art.xml", "<artPackage format='1' name='p'><bitmap id='b' file='pic.png'/></artPackage>");
    HostLog log;
    LocalApplicationDomain domain(log);
    // Each call makes a new source and fetcher with its own cap. The failure comes back as text in
    // the response, not as an exception.
    auto fetch = [&](std::uintmax_t cap) {
        FileFetcher fetcher(std::make_shared<FolderFileSource>(root(), cap), domain);
        return fetcher.fetch({.id = "1", .url = "art/p.art.xml", .contentType = platform::host::FileRequest::PACKAGE_CONTENT})
            .failure;
    };
    EXPECT_EQ(fetch(199), "file \"art/p.art.xml\" cannot be used: art package \"p\": bitmap \"b\": file \"pic.png\" "
                          "is larger than 199 bytes");
    // Under the cap the file is read, and refused for what it holds.
    EXPECT_EQ(fetch(200), "file \"art/p.art.xml\" cannot be used: art package \"p\": bitmap \"b\": file \"pic.png\": "
                          "not readable PNG data (Not a PNG file)");
}

}  // namespace
}  // namespace sim::host
