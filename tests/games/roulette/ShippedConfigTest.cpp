/*
 * Reads the shipped roulette configuration through the same readers the felt uses. One parsed
 * document supplies the hit-area section, whose groups are counted and held to the felt's bounds,
 * and the chip pile section, which must build a felt canvas without throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FeltFixture.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "platform/xml/Document.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::felt::FeltHitArea;

platform::xml::Node shipped(const char* section) {
    // The static is initialised on the first call, so the file is read and parsed once however
    // many sections are asked for.
    static const auto document = [] {
        std::ifstream in(std::filesystem::path(PP_ROULETTE_ASSETS) / "zerowheel_config.xml");
        std::ostringstream text;
        text << in.rdbuf();
        return platform::xml::Document::parse(text.str());
    }();
    return document.root().child(section);
}

// The game folder's felt sections read as the felt's readers take them, every rect and anchor on the
// felt.
TEST(ShippedConfigTest, TheFeltSectionsReadAndFitTheFelt) {
    const auto grid = FeltHitArea::read(shipped("felthitarea"));
    const std::size_t sizes[] = {6, 6, 37, 60, 12, 22, 1, 11, 2};
    for (std::size_t group = 0; group < grid.size(); ++group) {
        ASSERT_EQ(grid[group].size(), sizes[group]);
        for (const auto& button : grid[group]) {
            const auto& rect = button.rect;
            EXPECT_GE(rect.left, 0) << button.name();
            EXPECT_GE(rect.top, 0) << button.name();
            EXPECT_LE(rect.left + rect.width, 800) << button.name();
            // Dividing by 2.0 keeps the half: the limit is 377.5, where an integer division would
            // give 377.
            EXPECT_LE(rect.top + rect.height, 755 / 2.0) << button.name();
        }
    }
    ChipArt art{{100, 500, 1000}};
    const auto cache = std::make_shared<ChipPileRenderCache>(80, art.rect(), 2, art.chipSet, art.images);
    EXPECT_NO_THROW(FeltCanvas(1600, 960, false, shipped("chipPileConfig"), 0, {}, false, 2, cache, art.rect()));
}

}  // namespace
}  // namespace roulette_test
