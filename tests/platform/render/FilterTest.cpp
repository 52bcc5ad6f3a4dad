#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/DropShadowFilter.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/Rasteriser.hpp"

namespace platform::render {
namespace {

using display::BitmapData;
using display::BitmapDataChannel;
using display::DisplacementMapFilter;
using display::DisplacementMapFilterMode;
using display::DropShadowFilter;
using display::Point;
using display::Rectangle;

constexpr int WINDOW_WIDTH = 185;
constexpr int WINDOW_HEIGHT = 65;

// Green is the column and blue the row, so that a pixel tells where it came from.
std::uint32_t marker(int x, int y) {
    return 0xFF400000 | static_cast<std::uint32_t>(x) << 8 | static_cast<std::uint32_t>(y);
}

std::unique_ptr<BitmapData> markedPicture(int width, int height) {
    auto picture = std::make_unique<BitmapData>(width, height, true, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->setPixel32(x, y, marker(x, y));
        }
    }
    return picture;
}

// The carousel's map: red rises from 0 to 0x80 over the first 36 columns, stays there to column 149,
// then rises to 0xFF at the right edge. Blue is far from 0x80 so that a vertical move would show.
std::shared_ptr<BitmapData> carouselMap() {
    auto map = std::make_shared<BitmapData>(WINDOW_WIDTH, WINDOW_HEIGHT, false, 0xFF000000);
    for (int x = 0; x < WINDOW_WIDTH; ++x) {
        int red = 128;
        if (x < 36) {
            red = static_cast<int>(std::lround(128.0 * x / 36));
        } else if (x > 149) {
            red = 128 + static_cast<int>(std::lround(127.0 * (x - 149) / 35));
        }
        for (int y = 0; y < WINDOW_HEIGHT; ++y) {
            map->setPixel32(x, y, 0xFF000000 | static_cast<std::uint32_t>(red) << 16 | 0x10);
        }
    }
    return map;
}

DisplacementMapFilter carouselFilter() {
    return DisplacementMapFilter(carouselMap(), {0, 0}, BitmapDataChannel::red, BitmapDataChannel::blue, 70,
                                 0, DisplacementMapFilterMode::color, 0, 0);
}

struct ShiftCase {
    int column;
    // The column the pixel comes from, or -1 for transparent black.
    int from;
};

class CarouselDisplacement : public testing::TestWithParam<ShiftCase> {};

// The window filtered onto itself one offset down: rows 0 to 2 keep the picture, row y from 3 on
// takes the filtered row y - 3.
TEST_P(CarouselDisplacement, ShiftsColumnsByTheRedRampAndMovesRowsDown) {
    const auto [column, from] = GetParam();
    auto window = markedPicture(WINDOW_WIDTH, WINDOW_HEIGHT);
    FilterRenderer::apply(*window, window->rect(), *window, {0, 3}, carouselFilter());
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(window->getPixel32(column, y), marker(column, y)) << "row " << y;
    }
    for (int y : {3, 30, 64}) {
        EXPECT_EQ(window->getPixel32(column, y), from < 0 ? 0U : marker(from, y - 3)) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Carousel, CarouselDisplacement,
                         testing::Values(ShiftCase{0, -1},  // 35 to the left
                                         ShiftCase{17, -1}, ShiftCase{18, 0}, ShiftCase{36, 36},
                                         ShiftCase{100, 100}, ShiftCase{149, 149}, ShiftCase{166, 182},
                                         ShiftCase{167, 184}, ShiftCase{168, -1},
                                         ShiftCase{184, -1}),  // about 34.7 to the right
                         [](const testing::TestParamInfo<ShiftCase>& info) {
                             return "column" + std::to_string(info.param.column);
                         });

TEST(DisplacementFilter, FiltersOnlyTheGivenRectangle) {
    // The first picture: only the 55 rows drawn are filtered, so the rows below 58 keep theirs.
    auto window = markedPicture(WINDOW_WIDTH, WINDOW_HEIGHT);
    FilterRenderer::apply(*window, {0, 0, WINDOW_WIDTH, 55}, *window, {0, 3}, carouselFilter());
    EXPECT_EQ(window->getPixel32(100, 57), marker(100, 54));
    EXPECT_EQ(window->getPixel32(100, 58), marker(100, 58));
    EXPECT_EQ(window->getPixel32(0, 20), 0U);
    EXPECT_EQ(window->getPixel32(0, 60), marker(0, 60));
}

TEST(DisplacementFilter, InPlaceReadsTheUnfilteredPicture) {
    // Every pixel takes its left neighbour, which is written first: reading it back would smear.
    auto map = std::make_shared<BitmapData>(4, 1, false, 0xFF000000);
    const DisplacementMapFilter filter(map, {}, BitmapDataChannel::red, BitmapDataChannel::red, 2, 0);
    auto picture = markedPicture(4, 1);
    FilterRenderer::apply(*picture, filter);
    for (int x = 1; x < 4; ++x) {
        EXPECT_EQ(picture->getPixel32(x, 0), marker(x - 1, 0)) << x;
    }
}

TEST(DisplacementFilter, MapDoesNotMoveWhereItDoesNotReach) {
    // A map placed at (2, 0) leaves the first two columns where they are.
    auto map = std::make_shared<BitmapData>(2, 1, false, 0xFF000000);
    const DisplacementMapFilter filter(map, {2, 0}, BitmapDataChannel::red, BitmapDataChannel::red, 2, 0);
    auto picture = markedPicture(4, 1);
    FilterRenderer::apply(*picture, filter);
    EXPECT_EQ(picture->getPixel32(0, 0), marker(0, 0));
    EXPECT_EQ(picture->getPixel32(1, 0), marker(1, 0));
    EXPECT_EQ(picture->getPixel32(2, 0), marker(1, 0));
    EXPECT_EQ(picture->getPixel32(3, 0), marker(2, 0));
}

struct ModeCase {
    const char* name;
    DisplacementMapFilterMode mode;
    std::uint32_t expected;
};

class DisplacementOutside : public testing::TestWithParam<ModeCase> {};

TEST_P(DisplacementOutside, TakesWhatTheModeSays) {
    // Red 0 with scale 4 moves two pixels left, so column 1 reads column -1.
    auto map = std::make_shared<BitmapData>(4, 1, false, 0xFF000000);
    const DisplacementMapFilter filter(map, {}, BitmapDataChannel::red, BitmapDataChannel::red, 4, 0,
                                       GetParam().mode, 0xFF00FF, 1);
    auto picture = markedPicture(4, 1);
    FilterRenderer::apply(*picture, filter);
    EXPECT_EQ(picture->getPixel32(1, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplacementOutside,
                         testing::Values(ModeCase{"color", DisplacementMapFilterMode::color, 0xFFFF00FF},
                                         ModeCase{"wrap", DisplacementMapFilterMode::wrap, marker(3, 0)},
                                         ModeCase{"clamp", DisplacementMapFilterMode::clamp, marker(0, 0)},
                                         ModeCase{"ignore", DisplacementMapFilterMode::ignore, marker(1, 0)}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });

constexpr std::uint32_t RED = 0xFFFF0000;

// A 6 x 6 red square at (5, 5) on a clear 20 x 20 bitmap.
std::unique_ptr<BitmapData> redSquare() {
    auto bitmap = std::make_unique<BitmapData>(20, 20, true, 0);
    bitmap->fillRect({5, 5, 6, 6}, RED);
    return bitmap;
}

std::uint32_t alpha(std::uint32_t argb) {
    return argb >> 24;
}

TEST(DropShadow, DefaultsAreTheRuntimes) {
    const DropShadowFilter filter;
    EXPECT_EQ(filter.distance, 4);
    EXPECT_EQ(filter.angle, 45);
    EXPECT_EQ(filter.color, 0U);
    EXPECT_EQ(filter.alpha, 1);
    EXPECT_EQ(filter.blurX, 4);
    EXPECT_EQ(filter.blurY, 4);
    EXPECT_EQ(filter.strength, 1);
    EXPECT_EQ(filter.quality, 1);
    EXPECT_FALSE(filter.inner || filter.knockout || filter.hideObject);
    auto copy = filter.clone();
    EXPECT_NE(dynamic_cast<DropShadowFilter*>(copy.get()), nullptr);
}

TEST(DropShadow, FallsAlongItsAngleUnderTheObject) {
    auto bitmap = redSquare();
    FilterRenderer::apply(*bitmap, DropShadowFilter());
    // The object stays on top of its shadow.
    EXPECT_EQ(bitmap->getPixel32(5, 5), RED);
    EXPECT_EQ(bitmap->getPixel32(10, 10), RED);
    // Down and right, four pixels along 45 degrees: black and mostly opaque.
    const std::uint32_t shadow = bitmap->getPixel32(12, 12);
    EXPECT_GT(alpha(shadow), 0x80U);
    EXPECT_EQ(shadow & 0xFFFFFF, 0U);
    // Blurred off towards its far edge, and nothing on the side away from the light.
    EXPECT_LT(alpha(bitmap->getPixel32(15, 15)), alpha(shadow));
    EXPECT_EQ(bitmap->getPixel32(3, 3), 0U);
    EXPECT_EQ(bitmap->getPixel32(12, 3), 0U);
}

TEST(DropShadow, TurnsWithItsAngle) {
    auto bitmap = redSquare();
    FilterRenderer::apply(*bitmap, DropShadowFilter(4, 225));
    EXPECT_GT(alpha(bitmap->getPixel32(3, 3)), 0x80U);
    EXPECT_EQ(bitmap->getPixel32(12, 12), 0U);
}

TEST(DropShadow, HideObjectAndKnockoutLeaveTheObjectOut) {
    auto hidden = redSquare();
    DropShadowFilter hide;
    hide.hideObject = true;
    FilterRenderer::apply(*hidden, hide);
    EXPECT_EQ(hidden->getPixel32(11, 11), 0xFF000000U);
    EXPECT_EQ(hidden->getPixel32(5, 5), 0U);

    auto knocked = redSquare();
    DropShadowFilter knockout;
    knockout.knockout = true;
    FilterRenderer::apply(*knocked, knockout);
    EXPECT_EQ(knocked->getPixel32(9, 9), 0U);
    EXPECT_GT(alpha(knocked->getPixel32(12, 12)), 0x80U);
}

TEST(DropShadow, InnerStaysInsideTheObject) {
    auto bitmap = redSquare();
    DropShadowFilter inner;
    inner.inner = true;
    FilterRenderer::apply(*bitmap, inner);
    EXPECT_EQ(bitmap->getPixel32(12, 12), 0U);
    // The edge towards the light is shaded; the far corner, covered by the moved picture, is not.
    EXPECT_EQ(bitmap->getPixel32(5, 5), 0xFF000000U);
    EXPECT_EQ(bitmap->getPixel32(10, 10), RED);
}

TEST(RasteriserDraw, NodeIsDrawnThroughItsFilters) {
    auto node = display::Shape::create();
    node->graphics().beginFill(0xFF0000);
    node->graphics().drawRect(5, 5, 6, 6);
    node->setFilters({std::make_shared<DropShadowFilter>()});
    BitmapData target(20, 20, true, 0);
    const auto root = display::Sprite::create();
    root->addChild(node);
    Rasteriser().draw(*root, target);
    EXPECT_EQ(target.getPixel32(7, 7), RED);
    EXPECT_GT(alpha(target.getPixel32(12, 12)), 0x80U);
    EXPECT_EQ(target.getPixel32(12, 12) & 0xFFFFFF, 0U);
    EXPECT_EQ(target.getPixel32(3, 3), 0U);
}

}  // namespace
}  // namespace platform::render
