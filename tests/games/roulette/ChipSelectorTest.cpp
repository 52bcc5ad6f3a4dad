#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ChipArtFixture.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/console/ChipSelector.hpp"
#include "games/roulette/events/ChipSelectorEvent.hpp"
#include "games/roulette/rendering/Sampler.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::console::ChipSelector;
using brx::corvid::games::roulette::events::ChipSelectorEvent;
using brx::corvid::games::roulette::rendering::Sampler;
using platform::display::MouseEvent;
using platform::time::Clock;

constexpr int S = ChipArt::SIZE + ChipSelector::CHIP_SPACING;
constexpr double FRAME = 40;

// A carousel of the console's size on a stage at 25 frames a second; its reports are logged.
class ChipSelectorTest : public ::testing::Test {
protected:
    ChipSelectorTest() {
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        Clock::instance().setFrameRate(1000 / FRAME);
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        stage = platform::display::Stage::create(Clock::instance());
        stage->setStageSize(800, 480);
        game = std::make_shared<platform::display::Sprite>();
        stage->addChild(game);
        StageReference::setStage(game);
    }
    ~ChipSelectorTest() override {
        if (carousel) {
            carousel->dispose();
        }
        carousel.reset();
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        platform::display::NodeDrawer::install(nullptr);
    }

    void make(std::vector<std::int32_t> values) {
        art = std::make_unique<ChipArt>(ChipSet(values.begin(), values.end()));
        carousel = ChipSelector::create(values, *art->images, art->rect(),
                                        platform::display::Rectangle{0, 0, 185, 55}, 0x121E23);
        game->addChild(carousel);
        changes = carousel->connect(ChipSelectorEvent::CHANGE, [this](platform::events::Event& event) {
            reported.push_back(event.as<ChipSelectorEvent>().selectedSize());
        });
    }

    void pointerAt(double x) { stage->setPointerPosition({x, 20}); }
    void press(double x) {
        pointerAt(x);
        MouseEvent down(MouseEvent::MOUSE_DOWN, true);
        carousel->dispatchEvent(down);
    }
    void releaseOver(double x) {
        pointerAt(x);
        MouseEvent up(MouseEvent::MOUSE_UP, true);
        carousel->dispatchEvent(up);
    }
    void frames(int count) { Clock::instance().advance(FRAME * count); }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Sprite> game;
    std::unique_ptr<ChipArt> art;
    std::shared_ptr<ChipSelector> carousel;
    platform::lang::Connection changes;
    std::vector<std::int32_t> reported;
};

TEST_F(ChipSelectorTest, SlotsRingTheChipsAndTheLastSelectsTheSmallestChip) {
    struct Case {
        std::vector<std::int32_t> values;
        std::vector<std::int32_t> positions;
        std::vector<std::int32_t> slotValues;
    };
    const std::vector<Case> cases = {
        {{100, 500, 1000, 2500},
         {-3 * S, -2 * S, -S, 0, S, 2 * S, 3 * S},
         {1000, 2500, 100, 500, 1000, 2500, 100}},
        // A table whose smallest chip is 500: the wrapping slot shows and selects 500, not 100.
        {{500, 1000, 2500}, {-2 * S, -S, 0, S, 2 * S}, {2500, 500, 1000, 2500, 500}},
        {{100, 500}, {-S, 0, S}, {100, 500, 100}},
        {{2500}, {-S}, {2500}},
    };
    for (const Case& c : cases) {
        make(c.values);
        EXPECT_EQ(carousel->slotPositions(), c.positions) << c.values.size();
        EXPECT_EQ(carousel->slotValues(), c.slotValues) << c.values.size();
        // The first picture shows the slot of the smallest chip, selected.
        EXPECT_EQ(carousel->sampler().x(), -S);
        EXPECT_EQ(carousel->selectedChip(), c.values.front());
        carousel->dispose();
        game->removeChild(carousel);
    }
}

TEST_F(ChipSelectorTest, APressAndReleaseWithoutMovementReportsTheCurrentChipAgain) {
    for (const std::vector<std::int32_t>& values :
         {std::vector<std::int32_t>{500, 1000, 2500}, std::vector<std::int32_t>{2500}}) {
        reported.clear();
        make(values);
        press(90);
        frames(1);
        releaseOver(90);
        frames(3);
        EXPECT_TRUE(reported.empty());
        frames(6);
        EXPECT_EQ(reported, std::vector<std::int32_t>{values.front()});
        carousel->dispose();
        game->removeChild(carousel);
    }
}

TEST_F(ChipSelectorTest, AReleaseAtTenPixelsAFrameGlidesTwentyNineFurtherThenSnaps) {
    for (const int direction : {1, -1}) {
        reported.clear();
        make({100, 500, 1000, 2500});
        press(90);
        pointerAt(90 + 10 * direction);
        frames(1);
        EXPECT_EQ(carousel->sampler().x(), -S - 10 * direction);
        // Released on the stage, away from the carousel.
        stage->setPointerPosition({600, 400});
        MouseEvent up(MouseEvent::MOUSE_UP, true);
        stage->dispatchEvent(up);
        frames(8);
        EXPECT_EQ(carousel->sampler().x(), -S - 39 * direction);
        frames(1);
        // -S - 39: nearest -2S (2500); -S + 39: nearest 0 (500).
        EXPECT_EQ(carousel->selectedChip(), direction == 1 ? 2500 : 500);
        frames(10);
        EXPECT_EQ(reported, std::vector<std::int32_t>{carousel->selectedChip()});
        EXPECT_EQ(carousel->sampler().x(), direction == 1 ? -2 * S : 0);
        carousel->dispose();
        game->removeChild(carousel);
    }
}

TEST_F(ChipSelectorTest, APressDuringASnapStopsItWithoutAReportAndAReleaseAloneSnaps) {
    make({100, 500, 1000, 2500});
    releaseOver(90);
    frames(2);
    press(90);
    frames(10);
    EXPECT_TRUE(reported.empty());
    releaseOver(90);
    frames(10);
    EXPECT_EQ(reported, std::vector<std::int32_t>{100});
}

// A strip of four 10 px columns A B C D (colours), sampled through a 15 px window.
TEST(SamplerTest, TheWindowWrapsRoundBothEndsAndThePositionWrapsAfterThePicture) {
    auto strip = std::make_shared<BitmapData>(40, 2, true, 0);
    const std::uint32_t colours[] = {0xFF0000AA, 0xFF00BB00, 0xFFCC0000, 0xFFDDDDDD};
    for (int c = 0; c < 4; ++c) {
        strip->fillRect({10.0 * c, 0, 10, 2}, colours[c]);
    }
    Sampler sampler({0, 0, 15, 2}, strip, true);
    const auto shown = [&](double x) {
        sampler.setX(x);
        sampler.sample();
        std::string text;
        for (int column = 0; column < 15; column += 5) {
            const std::uint32_t pixel = sampler.bufferData()->getPixel32(column, 1);
            for (int c = 0; c < 4; ++c) {
                text += pixel == colours[c] ? std::string(1, static_cast<char>('A' + c)) : "";
            }
        }
        return text;
    };
    EXPECT_EQ(shown(5), "ABB");
    // The strip's last columns, then its first.
    EXPECT_EQ(shown(-10), "DDA");
    EXPECT_EQ(shown(30), "DDA");
    EXPECT_EQ(shown(-15), "CDD");
    EXPECT_EQ(sampler.x(), -15);
    shown(-16);
    EXPECT_EQ(sampler.x(), 25);
    shown(41);
    EXPECT_EQ(sampler.x(), 0);
}

}  // namespace
}  // namespace roulette_test

namespace roulette_test {
namespace {

// The first picture as a drum: the middle band shows the strip 3 px lower, unmoved; both edges fade
// into the background. The picture is written beside the test for a look.
TEST_F(ChipSelectorTest, TheMiddleShowsTheChipsUnmovedAndTheEdgesFadeIntoTheBackground) {
    make({100, 500, 1000, 2500});
    const auto& window = *carousel->sampler().bufferData();
    platform::render::PngWriter::write(window, "chip_selector.png");
    const auto near = [](std::uint32_t a, std::uint32_t b, int levels) {
        for (int shift = 0; shift <= 24; shift += 8) {
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
                levels) {
                return false;
            }
        }
        return true;
    };
    // The window's left edge at -S: c0's left edge at x = S. Where the fade is clear (x = 100) its
    // pixel of column 100 - S, row y - 3 - 2 on the chip shows as it is.
    EXPECT_TRUE(near(window.getPixel32(100, 33), art->images->at(100)->getPixel32(100 - S, 28), 2));
    // Near the left end the background colour covers the chips almost wholly.
    EXPECT_TRUE(near(window.getPixel32(19, 30), 0xFF121E23, 12));
}


// The window's pixels with opaque white square chips and a black background: a chip pixel stays
// opaque under the overlay, a gap shows the overlay alone, and where the map reaches outside the
// window nothing is left.
class ChipSelectorDrumTest : public ChipSelectorTest {
protected:
    void makeSquares() {
        ChipImages squares;
        for (const std::int32_t value : {100, 500, 1000, 2500}) {
            squares[value] = std::make_shared<BitmapData>(ChipArt::SIZE, ChipArt::SIZE, false, 0xFFFFFFFF);
        }
        carousel = ChipSelector::create({100, 500, 1000, 2500}, squares, {0, 0, ChipArt::SIZE, ChipArt::SIZE},
                                        platform::display::Rectangle{0, 0, 185, 55}, 0x000000);
        game->addChild(carousel);
    }
    const BitmapData& window() const { return *carousel->sampler().bufferData(); }
    // The runs of a row, left to right: 'c' a chip (opaque), 'g' a gap under the overlay, '.' clear.
    std::string runs(int y) const {
        std::string text;
        char last = 0;
        int start = 0;
        for (int x = 0; x <= window().width(); ++x) {
            char kind = 0;
            if (x < window().width()) {
                const std::uint32_t alpha = window().getPixel32(x, y) >> 24;
                kind = alpha == 255 ? 'c' : alpha == 0 ? '.' : 'g';
            }
            if (kind != last) {
                if (last) {
                    text += std::string(1, last) + std::to_string(start) + " ";
                }
                last = kind;
                start = x;
            }
        }
        return text;
    }
};

TEST_F(ChipSelectorDrumTest, TheEdgesSqueezeIntoClearColumnsAndTheMiddleStaysAsSampled) {
    makeSquares();
    platform::render::PngWriter::write(window(), "chip_selector_drum.png");
    // Sampled at -s: the last chip at 0 to 56, c0 at 68 to 124, c1 from 136 to the window's edge. The
    // map takes the first 18 and the last 18 columns from outside the window (clear, the overlay's last
    // column over them at 167); the last chip's left 36 columns squeeze into 18 to 36, c1's part
    // beyond 149 into 149 to 167.
    const std::string drum = "c18 g56 c68 g124 c136 g167 .168 ";
    for (const int y : {5, 30, 57}) {
        EXPECT_EQ(runs(y), ".0 " + drum) << "row " << y;
    }
    // Rows 0 to 2 keep the sampled picture (the strip's clear top rows): the overlay alone.
    EXPECT_EQ(runs(0), ".0 g18 .168 ");
    // Only the draw rectangle's 55 rows were filtered: below row 57 the window keeps the strip's clear rows.
    EXPECT_EQ(runs(60), ".0 g18 .168 ");

    // Pictures after the first filter the whole window: the chips' last rows come down to row 60.
    press(90);
    frames(1);
    EXPECT_EQ(runs(60), ".0 " + drum);
    EXPECT_EQ(runs(64), ".0 g18 .168 ");
}

// The overlay's opacity across the window, read on a row that holds no chip.
TEST_F(ChipSelectorDrumTest, TheOverlayFadesFromNearlyOpaqueAtBothEndsToClearInTheMiddle) {
    makeSquares();
    const auto opacity = [&](int x) { return (window().getPixel32(x, 0) >> 24) / 255.0; };
    struct Expected {
        int x;
        double low;
        double high;
    };
    // The overlay's column o lies at window column o + 8; its ratio (o + 0.5) / 185 x 255.
    for (const Expected& e : std::vector<Expected>{{17, 0, 0},        // the overlay's clear first ten columns
                                                  {18, 0.94, 0.96},   // ratio 14: between 1 and 0.9
                                                  {49, 0.63, 0.66},   // ratio 57.2
                                                  {100, 0, 0.02},     // ratio 127: clear
                                                  {140, 0.50, 0.53},  // ratio 182.6
                                                  {167, 0.83, 0.87},  // ratio 219.9, the last column
                                                  {168, 0, 0}}) {     // beyond the overlay
        EXPECT_GE(opacity(e.x), e.low) << "column " << e.x;
        EXPECT_LE(opacity(e.x), e.high) << "column " << e.x;
    }
}

}  // namespace
}  // namespace roulette_test
