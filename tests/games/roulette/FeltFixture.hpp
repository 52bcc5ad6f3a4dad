#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "ChipArtFixture.hpp"
#include "games/roulette/rendering/ChipPileGroup.hpp"
#include "games/roulette/rendering/ChipPileRenderCache.hpp"
#include "games/roulette/rendering/FeltCanvas.hpp"
#include "platform/display/Shape.hpp"
#include "platform/xml/Document.hpp"

namespace roulette_test {

using brx::corvid::games::roulette::rendering::ChipPileGroup;
using brx::corvid::games::roulette::rendering::ChipPileRenderCache;
using brx::corvid::games::roulette::rendering::FeltCanvas;

// A <chipPileConfig> laid out as the felt is: render column 0 (the zero) at x 34, the next 28 units
// apart from 68.1, the column bets at 768.1, each column's piles from the top down at the block rows,
// the dozens and even-money bets below them. `leaveOut` drops one id, `extra` is added inside the section.
inline std::string chipPileConfig(const std::string& leaveOut = "", const std::string& extra = "") {
    static constexpr double rows[] = {41, 89, 134.5, 180, 225.5, 267};
    std::string xml = "<chipPileConfig>";
    const auto& layout = FeltCanvas::columnLayout();
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const double x = c == 0 ? 34 : c == 25 ? 768.1 : 68.1 + 28.0 * static_cast<double>(c - 1);
        for (std::size_t d = 0; d < layout[c].size(); ++d) {
            const auto [group, spot] = layout[c][d];
            double y = c == 0 ? 134.5 : c == 25 ? rows[d * 2] : d < 6 ? rows[d] : 0;
            if (d == 6) {
                y = group == 1 ? 294.5 : 340.15;
            }
            const std::string id =
                "chipPile_" + std::string(ChipPileGroup::GROUP_NAMES[group]) + "_" + std::to_string(spot);
            if (id == leaveOut) {
                continue;
            }
            char line[160];
            std::snprintf(line, sizeof line, "<chipPile id=\"%s\" x=\"%g\" y=\"%g\"/>", id.c_str(), x, y);
            xml += line;
        }
    }
    return xml + extra + "</chipPileConfig>";
}

// A felt drawn as vectors in design units, as the felt art is, its cells around the pile anchors: the
// zero, twelve columns of three numbers, the column bets, the dozens and the even-money bets.
inline std::shared_ptr<platform::display::Shape> feltArt() {
    auto felt = platform::display::Shape::create();
    auto& g = felt->graphics();
    g.beginFill(0x0B6B2E);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.lineStyle(1.5, 0xF2F2E6);
    g.drawRect(20, 0, 48.1, 267);
    constexpr double rows[] = {0, 89, 180, 267};
    for (int column = 0; column < 12; ++column) {
        for (int row = 0; row < 3; ++row) {
            g.beginFill((column + row) % 2 == 0 ? 0xB01818 : 0x141414);
            g.drawRect(68.1 + 56.0 * column, rows[row], 56, rows[row + 1] - rows[row]);
            g.endFill();
        }
    }
    for (int row = 0; row < 3; ++row) {
        g.drawRect(740.1, rows[row], 56, rows[row + 1] - rows[row]);
    }
    for (int dozen = 0; dozen < 3; ++dozen) {
        g.drawRect(68.1 + 224.0 * dozen, 267, 224, 55);
    }
    for (int even = 0; even < 6; ++even) {
        g.drawRect(68.1 + 112.0 * even, 322, 112, 38);
    }
    return felt;
}

// The felt as the chip controller makes it: the cache filled first, then the canvas over the art.
struct Felt {
    explicit Felt(const ChipArt& art, FeltCanvas::Background background)
        : cache(std::make_shared<ChipPileRenderCache>(80, art.rect(), 2, art.chipSet, art.images)) {
        cache->create();
        canvas = std::make_shared<FeltCanvas>(1600, 960, false, section(), 0, std::move(background), false, 2,
                                              cache, art.rect());
    }

    platform::xml::Node section() const { return platform::xml::Document::parse(chipPileConfig()).root(); }

    std::shared_ptr<ChipPileRenderCache> cache;
    std::shared_ptr<FeltCanvas> canvas;
};

}  // namespace roulette_test
