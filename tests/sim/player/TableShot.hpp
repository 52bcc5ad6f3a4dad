#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/PlayerHost.hpp"

namespace sim::player::table_shot {

// The cards the table has dealt in the round shown.
inline int cardsOnTable(PlayerHost& player) {
    const auto& state = dynamic_cast<blackjack::BlackjackTableServer&>(player.table()).state();
    int cards = static_cast<int>(state.dealer.size());
    for (const auto& hand : state.hands) {
        cards += static_cast<int>(hand.cards.size());
    }
    return cards;
}

// Where the stage lies in a picture of it: its top left and scale.
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
};

inline int red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
inline int green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
inline int blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

// The felt's green, lit or shaded.
inline bool felt(std::uint32_t pixel) {
    return green(pixel) > red(pixel) + 30 && green(pixel) > blue(pixel) + 10;
}

// The balance's pale gold text (0xFFE9A8) and its anti-aliased edge.
inline bool balanceText(std::uint32_t pixel) {
    return red(pixel) > 180 && green(pixel) > 160 && blue(pixel) < green(pixel) - 25 && red(pixel) >= green(pixel);
}

// The share of the picture's pixels inside `stageBounds` (stage pixels) that pass `test`; -1 for a
// rectangle outside the picture.
inline double share(const platform::display::BitmapData& picture, const Placement& at,
                    const platform::display::Rectangle& stageBounds, const std::function<bool(std::uint32_t)>& test) {
    const int left = std::max(0, static_cast<int>(std::ceil(at.x + stageBounds.x * at.scale)));
    const int top = std::max(0, static_cast<int>(std::ceil(at.y + stageBounds.y * at.scale)));
    const int right = std::min(picture.width(), static_cast<int>(at.x + stageBounds.right() * at.scale));
    const int bottom = std::min(picture.height(), static_cast<int>(at.y + (stageBounds.y + stageBounds.height) * at.scale));
    if (right <= left || bottom <= top) {
        return -1;
    }
    int passed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            passed += test(picture.getPixel32(x, y)) ? 1 : 0;
        }
    }
    return static_cast<double>(passed) / ((right - left) * (bottom - top));
}

// Checks a picture of the blackjack table against the stage it shows: not blank, the felt where
// the felt is, something other than felt where each card is, at least `cards` cards, and the
// balance's text inside the balance field. Failures name what is missing.
inline void expectTableDrawn(platform::display::Stage& stage, const platform::display::BitmapData& picture,
                             const Placement& at, int cards, const std::string& what) {
    SCOPED_TRACE(what);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); y += 7) {
        for (int x = 0; x < picture.width(); x += 7) {
            colours.insert(picture.getPixel32(x, y));
        }
    }
    EXPECT_GT(colours.size(), 50U) << "a blank picture";

    const auto feltBounds = BlackjackDemo::boundsOf(stage, BlackjackDemo::FELT);
    ASSERT_GT(feltBounds.width, 0) << "no felt on the stage";
    EXPECT_GT(share(picture, at, feltBounds, felt), 0.4) << "the felt is not drawn where it lies";

    int counted = 0;
    for (const std::string_view hand : {BlackjackDemo::DEALER_CARDS, BlackjackDemo::PLAYER_CARDS}) {
        const auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            BlackjackDemo::findShown(stage, hand));
        ASSERT_NE(holder, nullptr) << hand;
        for (int i = 0; i < holder->numChildren(); ++i) {
            const auto card = holder->getChildAt(i);
            const auto bounds = card->getBounds(&stage);
            if (!card->visible() || bounds.width <= 0) {
                continue;
            }
            ++counted;
            EXPECT_LT(share(picture, at, bounds, felt), 0.25)
                << hand << " card " << i << " at " << bounds.x << "," << bounds.y << " shows the felt";
        }
    }
    EXPECT_GE(counted, cards) << "cards on the table";

    const auto balance = BlackjackDemo::boundsOf(stage, BlackjackDemo::BALANCE);
    ASSERT_GT(balance.width, 0) << "no balance field shown";
    EXPECT_GT(share(picture, at, balance, balanceText), 0.01) << "no balance text where the field is";
}

}  // namespace sim::player::table_shot
