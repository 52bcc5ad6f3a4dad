#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/art/PackageReader.hpp"
#include "support/TempFolder.hpp"

namespace platform::art {
namespace {

namespace fs = std::filesystem;

// A package folder with a file outside it and links pointing in and out:
//     outside.wav
//     package/inside.wav  package/sub/nested.wav
//     package/link_in.wav -> inside.wav  package/link_out.wav -> ../outside.wav  package/up -> ..
class PackageFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.path();
        folder_ = root_ / "package";
        fs::create_directories(folder_ / "sub");
        for (const fs::path& file :
             {root_ / "outside.wav", folder_ / "inside.wav", folder_ / "sub" / "nested.wav"}) {
            std::ofstream(file) << "RIFF";
        }
        fs::create_symlink("inside.wav", folder_ / "link_in.wav");
        fs::create_symlink("../outside.wav", folder_ / "link_out.wav");
        fs::create_directory_symlink("..", folder_ / "up");
    }

    // Reads a package of one sound with the given file name.
    PackageModel readSound(const std::string& fileName) const {
        return PackageReader::readText("<artPackage format='1' name='p'><sound id='s' file='" + fileName +
                                           "' duration='1'/></artPackage>",
                                       folder_);
    }

    std::string soundError(const std::string& fileName) const {
        try {
            readSound(fileName);
        } catch (const ArtError& error) {
            return error.what();
        }
        return "";
    }

    test_support::TempFolder temp_;
    fs::path root_;
    fs::path folder_;
};

std::string bitmapError(const fs::path& folder, const std::string& fileName,
                        std::uintmax_t cap = PackageReader::maxFileBytes) {
    try {
        PackageReader::readText("<artPackage format='1' name='p'><bitmap id='b' file='" + fileName + "'/></artPackage>",
                                folder, cap);
    } catch (const ArtError& error) {
        return error.what();
    }
    return "";
}

// Sounds keep the path they resolve to; bitmaps read their file through the folder held open. Both
// refuse the same names for the same reasons.
TEST_F(PackageFolderTest, RefusesNamesThatLeaveThePackagesFolder) {
    const std::string at = "art package \"p\": sound \"s\": file ";
    const std::string absoluteInside = (folder_ / "inside.wav").string();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../outside.wav", "\"../outside.wav\" steps out of the package's folder with \"..\""},
        {"sub/../../outside.wav", "\"sub/../../outside.wav\" steps out of the package's folder with \"..\""},
        // Refused by the name alone, even where the steps would come back inside.
        {"sub/../inside.wav", "\"sub/../inside.wav\" steps out of the package's folder with \"..\""},
        {"/etc/passwd", "\"/etc/passwd\" is an absolute path; name it relative to the package's folder"},
        {absoluteInside,
         "\"" + absoluteInside + "\" is an absolute path; name it relative to the package's folder"},
        {"sub\\nested.wav", "\"sub\\nested.wav\" uses a backslash; folders are separated by \"/\""},
        {"link_out.wav", "\"link_out.wav\" links to a place outside the package's folder"},
        {"up/outside.wav", "\"up/outside.wav\" links to a place outside the package's folder"},
        {"sub", "\"sub\" is not a regular file"},
        {"missing.wav", "\"missing.wav\" is not in the package's folder " + fs::canonical(folder_).string()},
    };
    for (const auto& [fileName, why] : cases) {
        EXPECT_EQ(soundError(fileName), at + why) << fileName;
        EXPECT_EQ(bitmapError(folder_, fileName), "art package \"p\": bitmap \"b\": file " + why) << fileName;
    }
}

TEST_F(PackageFolderTest, ResolvesNamesInsideTheFolderToTheFileItself) {
    const fs::path inside = fs::canonical(folder_ / "inside.wav");
    EXPECT_EQ(readSound("inside.wav").symbols[0].sound()->path, inside);
    EXPECT_EQ(readSound("./inside.wav").symbols[0].sound()->path, inside);
    EXPECT_EQ(readSound("link_in.wav").symbols[0].sound()->path, inside);
    EXPECT_EQ(readSound("sub/nested.wav").symbols[0].sound()->path,
              fs::canonical(folder_ / "sub" / "nested.wav"));
    EXPECT_EQ(readSound("sub/nested.wav").symbols[0].sound()->fileName, "sub/nested.wav");
}

// A file larger than the cap is refused before a byte of it is read, and so is one whose PNG header
// states a bitmap over the limits: neither may make the reader take memory by the file's size.
TEST_F(PackageFolderTest, RefusesBitmapFilesOverTheCapOrStatingAnOversizedBitmapUnread) {
    const std::string at = "art package \"p\": bitmap \"b\": file ";
    fs::copy_file(fs::path(std::getenv("PP_FIXTURES") ? std::getenv("PP_FIXTURES") : "tests/fixtures") / "art/table/chip.png",
                  folder_ / "chip.png");
    const auto chipSize = fs::file_size(folder_ / "chip.png");
    EXPECT_EQ(bitmapError(folder_, "chip.png", chipSize), "");
    EXPECT_EQ(bitmapError(folder_, "chip.png", chipSize - 1),
              at + "\"chip.png\" is larger than " + std::to_string(chipSize - 1) + " bytes");

    // Sparse: 3 GB on paper, nothing on disk.
    std::ofstream(folder_ / "huge.png").close();
    fs::resize_file(folder_ / "huge.png", 3ULL << 30);
    EXPECT_EQ(bitmapError(folder_, "huge.png"), at + "\"huge.png\" is larger than 67108864 bytes");

    // The start of a PNG of 8192x1 pixels, then 60 MB of nothing.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0,    0,   0x20, 0,  0,    0,    0,    1};
    std::ofstream(folder_ / "wide.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    fs::resize_file(folder_ / "wide.png", 60ULL << 20);
    EXPECT_EQ(bitmapError(folder_, "wide.png"),
              at + "\"wide.png\": PNG of 8192x1 pixels is too large; at most 8191 a side and 16777215 in all");
}

}  // namespace
}  // namespace platform::art
