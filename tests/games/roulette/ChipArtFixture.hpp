#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/components/chips/ChipImages.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"

namespace roulette_test {

using brx::corvid::games::components::chips::ChipImages;
using brx::corvid::games::components::chips::ChipSet;
using platform::display::BitmapData;

// Chips of 56 x 56 px, the size the bet flight's offsets assume: a disc of one colour per value with
// light notches and a darker lower edge in a shade of its own, its edge hard (alpha 0 or 255) so that a
// pile drawn over its own picture looks as one drawn afresh. The last rows of each chip, which show
// beneath the next, tell which chip lies there (edgeOf).
struct ChipArt {
    static constexpr int SIZE = 56;

    explicit ChipArt(ChipSet values = {100, 500, 1000, 2500, 5000})
        : chipSet(std::make_shared<ChipSet>(values)) {
        static constexpr std::uint32_t colours[] = {0xFFE0E0E0, 0xFFD02020, 0xFF2040D0, 0xFF20A040,
                                                    0xFF202020, 0xFF9020B0, 0xFFE0A010, 0xFF10B0B0};
        std::size_t k = 0;
        for (const std::int32_t value : values) {
            (*images)[value] = disc(colours[k++ % std::size(colours)]);
        }
    }

    static std::shared_ptr<BitmapData> disc(std::uint32_t colour) {
        auto chip = std::make_shared<BitmapData>(SIZE, SIZE, true, 0x00000000);
        const double c = (SIZE - 1) / 2.0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const double d = std::hypot(x - c, y - c);
                if (d > c + 0.5) {
                    continue;
                }
                // Six light notches round the rim, none straight up or down, and a dark lower edge.
                const double turn = std::fmod(std::atan2(y - c, x - c) * 180 / 3.14159265358979 + 360, 60);
                const bool notch = d >= c - 6 && (turn < 8 || turn > 52);
                const bool edge = d >= c - 3 && y > c;
                chip->setPixel32(x, y, notch ? 0xFFF4F4F4 : edge ? (colour & 0xFF7F7F7F) : colour);
            }
        }
        return chip;
    }

    platform::display::Rectangle rect() const { return {0, 0, SIZE, SIZE}; }
    // The colour of a chip's last row in the middle.
    std::uint32_t edgeOf(std::int32_t value) const { return images->at(value)->getPixel32(28, 55); }

    std::shared_ptr<ChipSet> chipSet;
    std::shared_ptr<ChipImages> images = std::make_shared<ChipImages>();
};

// Whether two bitmaps hold the same pixels; the first difference goes to `where`.
inline bool samePixels(const BitmapData& a, const BitmapData& b, std::string* where = nullptr) {
    if (a.width() != b.width() || a.height() != b.height()) {
        if (where) {
            *where = "sizes differ";
        }
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                if (where) {
                    *where = "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
                return false;
            }
        }
    }
    return true;
}

}  // namespace roulette_test
