#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ArtFixture.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace platform::art {
namespace {

std::string package(std::string_view body) {
    return R"(<artPackage format="1" name="big">)" + std::string(body) + "</artPackage>";
}

using art_test::readError;

// Sprites S0 ... S{depth-1}, each showing the next `fanOut` times; the last shows nothing.
std::string chainBody(std::size_t depth, int fanOut) {
    std::string body;
    for (std::size_t i = 0; i < depth; ++i) {
        body += "<sprite id='S" + std::to_string(i) + "'>";
        for (int copy = 0; i + 1 < depth && copy < fanOut; ++copy) {
            body += "<instance name='c" + std::to_string(copy) + "' symbol='S" + std::to_string(i + 1) + "'/>";
        }
        body += "</sprite>";
    }
    return body;
}

std::string chain(std::size_t depth, int fanOut) {
    return package(chainBody(depth, fanOut));
}

std::string shapes(int count) {
    std::string body;
    for (int i = 0; i < count; ++i) {
        body += "<shape name='s" + std::to_string(i) + "'/>";
    }
    return body;
}

std::string instances(std::string_view symbol, int count) {
    std::string body;
    for (int i = 0; i < count; ++i) {
        body += "<instance name='i" + std::to_string(i) + "' symbol='" + std::string(symbol) + "'/>";
    }
    return body;
}

std::size_t depthOf(const display::DisplayObject& node) {
    std::size_t deepest = 0;
    if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&node)) {
        for (const auto& child : container->children()) {
            deepest = std::max(deepest, depthOf(*child));
        }
    }
    return deepest + 1;
}

TEST(PackageBoundsTest, RefusesNestingPastTheLimitBeforeBuildingAndWithoutRecursing) {
    // Far past the depth at which building recursively would exhaust the stack.
    EXPECT_EQ(readError(chain(30'000, 1)),
              "art package \"big\": symbol \"S0\" nests instances 30000 deep; at most 100 are allowed");
    EXPECT_EQ(readError(chain(PackageReader::maxNesting + 1, 1)),
              "art package \"big\": symbol \"S0\" nests instances 101 deep; at most 100 are allowed");
    // Nested through the main timeline, which adds a level of its own.
    EXPECT_EQ(readError(package(chainBody(PackageReader::maxNesting, 1) +
                                "<timeline frames='1'><instance name='top' symbol='S0'/></timeline>")),
              "art package \"big\": the main timeline nests instances 101 deep; at most 100 are allowed");
}

TEST(PackageBoundsTest, RefusesAnInstanceBuildingTooManyNodes) {
    // Each symbol shows the next twice: 2^31 - 1 nodes from a package of a few kilobytes.
    EXPECT_EQ(readError(chain(31, 2)),
              "art package \"big\": symbol \"S0\" builds more than 100000 display nodes in one instance");
    // Counted through clips and the main timeline too, shapes, texts and bitmaps included: a sprite
    // of 1,000 nodes shown 99 times beside 999 shapes of its own is exactly the limit.
    const std::string thousand = "<sprite id='K'>" + shapes(999) + "</sprite>";
    EXPECT_EQ(readError(package(thousand + "<clip id='C' frames='1'>" + instances("K", 99) + shapes(999) + "</clip>")),
              "");
    EXPECT_EQ(readError(package(thousand + "<clip id='C' frames='1'>" + instances("K", 99) + shapes(1000) + "</clip>")),
              "art package \"big\": symbol \"C\" builds more than 100000 display nodes in one instance");
    EXPECT_EQ(readError(package(thousand + "<timeline frames='1'>" + instances("K", 100) + "</timeline>")),
              "art package \"big\": the main timeline builds more than 100000 display nodes in one instance");
}

TEST(PackageBoundsTest, BuildsAnInstanceAtTheNestingLimit) {
    std::string text = chain(PackageReader::maxNesting, 1);
    text.replace(text.find("<sprite id='S0'>"), 16, "<sprite id='S0' export='Top'>");
    ClassRegistry classes;
    ArtPackage art(PackageReader::readText(text, art_test::tableFolder()), classes);
    EXPECT_EQ(depthOf(*art.createInstance("Top")), PackageReader::maxNesting);
}

}  // namespace
}  // namespace platform::art
