#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "../../games/roulette/PocketUnder.hpp"
#include "TableShot.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "games/roulette/console/ConsoleController.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/wheel/WheelController.hpp"
#include "games/roulette/wheel/WheelPockets.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Stage.hpp"
#include "sim/player/RouletteDemo.hpp"
#include "sim/player/StageFrame.hpp"

// Checks of pictures of the roulette against the nodes of the stage they show. Failures name what
// is missing.
namespace sim::player::roulette_shot {

using table_shot::blue;
using table_shot::green;
using table_shot::Placement;
using table_shot::red;

namespace roulette = brx::corvid::games::roulette;

template <class T>
std::shared_ptr<T> publisher(std::string_view name) {
    return brx::corvid::games::framework::Diplomat::publisherByName<T>(name);
}

inline bool near(std::uint32_t pixel, std::uint32_t colour, int levels) {
    return std::abs(red(pixel) - red(colour)) <= levels && std::abs(green(pixel) - green(colour)) <= levels &&
           std::abs(blue(pixel) - blue(colour)) <= levels;
}

// The ball's white to grey.
inline bool ballPixel(std::uint32_t pixel) {
    return red(pixel) > 140 && std::abs(red(pixel) - green(pixel)) < 30 &&
           std::abs(red(pixel) - blue(pixel)) < 30;
}

// The felt's and the wheel's backdrop's green.
inline bool greenPixel(std::uint32_t pixel) {
    return green(pixel) > red(pixel) + 20 && green(pixel) > blue(pixel) + 5;
}

// The share of the picture's pixels inside `stageBounds` (stage pixels) for which `test(x, y)` holds;
// -1 for a rectangle outside the picture.
inline double shareOf(const platform::display::BitmapData& picture, const Placement& at,
                      const platform::display::Rectangle& stageBounds,
                      const std::function<bool(int, int)>& test) {
    const int left = std::max(0, static_cast<int>(std::ceil(at.x + stageBounds.x * at.scale)));
    const int top = std::max(0, static_cast<int>(std::ceil(at.y + stageBounds.y * at.scale)));
    const int right = std::min(picture.width(), static_cast<int>(at.x + stageBounds.right() * at.scale));
    const int bottom =
        std::min(picture.height(), static_cast<int>(at.y + (stageBounds.y + stageBounds.height) * at.scale));
    if (right <= left || bottom <= top) {
        return -1;
    }
    int passed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            passed += test(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(passed) / ((right - left) * (bottom - top));
}

inline double shareOf(const platform::display::BitmapData& picture, const Placement& at,
                      const platform::display::Rectangle& stageBounds,
                      const std::function<bool(std::uint32_t)>& test) {
    return shareOf(picture, at, stageBounds, [&](int x, int y) { return test(picture.getPixel32(x, y)); });
}

// Where a spot of the felt lies on the stage.
inline platform::display::Rectangle spot(std::string_view id) {
    const auto bounds = RouletteDemo::spotBounds(id);
    EXPECT_TRUE(bounds) << "the felt has no spot " << id;
    return bounds.value_or(platform::display::Rectangle{});
}

// A chip drawn on the spot: much of its rect changed from the picture before the bet.
inline void expectChipOn(const platform::display::BitmapData& before,
                         const platform::display::BitmapData& after, const Placement& at,
                         std::string_view id) {
    const double changed = shareOf(after, at, spot(id), [&](int x, int y) {
        return !near(after.getPixel32(x, y), before.getPixel32(x, y), 40);
    });
    EXPECT_GT(changed, 0.1) << "no chip drawn on " << id;
}

// The spot shows as it did before any bet.
inline void expectBare(const platform::display::BitmapData& before,
                       const platform::display::BitmapData& after, const Placement& at, std::string_view id) {
    const double changed = shareOf(after, at, spot(id), [&](int x, int y) {
        return !near(after.getPixel32(x, y), before.getPixel32(x, y), 40);
    });
    EXPECT_LT(changed, 0.01) << id << " still shows a chip";
}

// The wheel where its node is: the inner wheel's disc shows pockets and wood, not the backdrop; and
// the ball drawn where its node is, on the wheel. The ball's distance from the wheel's centre, in
// the wheel's own units, is returned.
inline double expectWheelAndBall(platform::display::Stage& stage,
                                 const platform::display::BitmapData& picture, const Placement& at) {
    const auto wheel =
        publisher<roulette::wheel::WheelController>(roulette::wheel::WheelController::PUBLISHER_NAME);
    const auto& turning = wheel->wheelContainer();
    EXPECT_TRUE(turning->stage()) << "no wheel on the stage";
    const auto centre = turning->localToGlobal({0, 0});
    const auto rim = turning->localToGlobal({roulette::wheel::WheelPockets::POCKET_OUTER_RADIUS, 0});
    const double radius = std::hypot(rim.x - centre.x, rim.y - centre.y);
    const double across = radius * std::sqrt(2.0);
    const platform::display::Rectangle inside{centre.x - across / 2, centre.y - across / 2, across, across};
    EXPECT_LT(shareOf(picture, at, inside, greenPixel), 0.05) << "the backdrop where the wheel should be";

    const auto& ball = wheel->ball();
    EXPECT_TRUE(ball->stage()) << "no ball on the stage";
    const auto ballBounds = ball->getBounds(&stage);
    EXPECT_GT(shareOf(picture, at, ballBounds, ballPixel), 0.3)
        << "no ball drawn at " << ballBounds.x << "," << ballBounds.y;
    const auto onWheel = turning->globalToLocal(ball->localToGlobal({0, 0}));
    const double distance = std::hypot(onWheel.x, onWheel.y);
    EXPECT_LE(distance, roulette::wheel::WheelPockets::WAIT_RADIUS + 1) << "the ball is off the wheel";
    return distance;
}

// The ball lies in the pocket of `number`.
inline void expectBallIn(std::int32_t number) {
    const auto wheel =
        publisher<roulette::wheel::WheelController>(roulette::wheel::WheelController::PUBLISHER_NAME);
    const auto onWheel = wheel->wheelContainer()->globalToLocal(wheel->ball()->localToGlobal({0, 0}));
    EXPECT_EQ(roulette_test::pocketUnder(onWheel.x, onWheel.y, 0), number) << "the pocket under the ball";
}

// The dauber laid on `number` of the wheel's miniature felt: shown in full, its middle inside the
// number's rect of the felt's layout as the miniature felt shows it, and its picture drawn there
// (the stage drawn again without it differs inside its bounds).
inline void expectDauberOn(platform::display::Stage& stage, const platform::display::BitmapData& picture,
                           const Placement& at, std::int32_t number) {
    const auto wheel =
        publisher<roulette::wheel::WheelController>(roulette::wheel::WheelController::PUBLISHER_NAME);
    const auto felt =
        publisher<roulette::felt::FeltController>(roulette::felt::FeltController::PUBLISHER_NAME);
    const auto& dauber = wheel->dauber();
    ASSERT_TRUE(dauber->stage()) << "no dauber on the wheel's felt";
    EXPECT_DOUBLE_EQ(dauber->alpha(), 1);
    const auto bounds = dauber->getBounds(&stage);
    const double mx = bounds.x + bounds.width / 2;
    const double my = bounds.y + bounds.height / 2;
    const std::string id = "single_" + std::to_string(number);
    bool found = false;
    for (const auto& group : felt->feltGrid()) {
        for (const auto& spot : group) {
            if (spot.name() != id) {
                continue;
            }
            found = true;
            const auto& r = spot.rect;
            double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
            for (const auto& corner : {platform::display::Point{r.left, r.top},
                                       platform::display::Point{r.left + r.width, r.top + r.height}}) {
                const auto p = wheel->displayFelt()->localToGlobal(corner);
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
            EXPECT_TRUE(mx >= left && mx <= right && my >= top && my <= bottom)
                << "the dauber at " << mx << "," << my << " is not on " << number << " of the wheel's felt ("
                << left << "," << top << " to " << right << "," << bottom << ")";
        }
    }
    EXPECT_TRUE(found) << "the felt has no spot " << id;

    dauber->setVisible(false);
    StageFrame without(at.scale);
    without.render(stage);
    dauber->setVisible(true);
    const double drawn = shareOf(picture, at, bounds, [&](int x, int y) {
        return !near(picture.getPixel32(x, y), without.picture().getPixel32(x, y), 24);
    });
    EXPECT_GT(drawn, 0.2) << "the dauber is not drawn where it lies";
}

// A settled round: the win marker drawn on the number's spot, the number first in the history in
// its pocket's colour, and the balance text that `balance` says drawn in its field.
inline void expectSettled(platform::display::Stage& stage, const platform::display::BitmapData& picture,
                          const Placement& at, std::int32_t number, const std::string& balance) {
    const auto chips =
        publisher<roulette::chips::ChipController>(roulette::chips::ChipController::PUBLISHER_NAME);
    const auto& marker = chips->dauber();
    ASSERT_TRUE(marker->stage()) << "no win marker";
    const auto markerBounds = marker->getBounds(&stage);
    EXPECT_GT(
        shareOf(picture, at, markerBounds, [](std::uint32_t pixel) { return near(pixel, 0xFFF4B0, 24); }),
        0.1)
        << "no win marker's ring drawn where the marker is";
    const auto numberSpot = spot("single_" + std::to_string(number));
    const double mx = markerBounds.x + markerBounds.width / 2;
    const double my = markerBounds.y + markerBounds.height / 2;
    EXPECT_TRUE(mx >= numberSpot.x && mx <= numberSpot.right() && my >= numberSpot.y &&
                my <= numberSpot.y + numberSpot.height)
        << "the win marker at " << mx << "," << my << " is not on " << number;

    const auto console =
        publisher<roulette::console::ConsoleController>(roulette::console::ConsoleController::PUBLISHER_NAME);
    const auto& labels = console->history()->labels();
    ASSERT_FALSE(labels.empty()) << "an empty history";
    EXPECT_EQ(labels.front()->text(), std::to_string(number)) << "the history's newest number";
    const std::uint32_t colour = labels.front()->defaultTextFormat().color.value_or(0);
    EXPECT_GT(shareOf(picture, at, labels.front()->getBounds(&stage),
                      [&](std::uint32_t pixel) { return near(pixel, colour, 60); }),
              0.05)
        << "the history's number is not drawn where its label is";

    const auto& field = console->balanceText();
    EXPECT_EQ(field->text(), balance) << "the balance shown";
    EXPECT_GT(shareOf(picture, at, field->getBounds(&stage),
                      [](std::uint32_t pixel) {
                          return near(pixel, roulette::console::ConsoleController::AMOUNT_COLOUR, 30);
                      }),
              0.04)
        << "the balance is not drawn where its field is";
}

}  // namespace sim::player::roulette_shot
