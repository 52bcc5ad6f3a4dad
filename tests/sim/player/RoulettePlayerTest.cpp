/*
 * Drives a running roulette game in memory through simulated SDL mouse events and judges the
 * result from the display tree and from rendered pixels. A fixture starts the player, clears the
 * tutorial and turns events into game input; the tests then advance the game by hand, frame by
 * frame, so animations move on only when a test asks for frames. Layout checks compare two
 * renderings of one still stage, with and without a node, while the wheel checks map felt spots
 * from the game's configuration onto the wheel's miniature and sample the picture there. Bets are
 * placed before the spin button is looked up and tapped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "games/framework/StageReference.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/console/HistoryDisplay.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/InputTranslator.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "sim/player/StageFrame.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PngWriter.hpp"
#include "RouletteFelt.hpp"
#include "RouletteShot.hpp"

namespace sim::player {
namespace {

using brx::corvid::games::roulette::multitouch::GestureSprite;
using brx::corvid::games::roulette::wheel::WheelController;

// The roulette in the player with the window's input on a 1280 x 800 window, which maps 1:1.
class RoulettePlayerTest : public testing::Test {
protected:
    // The order matters: the player must be started and have run some frames before its stage has
    // levels to look up and its input can be wrapped. If the tutorial is not showing, tapPoint
    // gives no value and the closing tap is skipped.
    RoulettePlayerTest() : player(PlayerGames::standard().find("roulette"), PlayerStores::inMemory(), 5) {
        player.start();
        frames(10);
        input = std::make_unique<InputTranslator>(player.input(), 1280, 800);
        felt = std::dynamic_pointer_cast<GestureSprite>(
            brx::corvid::games::framework::StageReference::getLevel("FeltLayer"));
        // A new player sees the tutorial first; its cross closes it.
        if (const auto close = BlackjackDemo::tapPoint(player.stage(), "RouletteTutorialClose")) {
            mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(close->x), static_cast<int>(close->y));
            mouse(SDL_MOUSEBUTTONUP, static_cast<int>(close->x), static_cast<int>(close->y));
            // Gives the tutorial time to go, so that it does not take the first events of a test.
            frames(60);
        }
    }
    // The translator is built on the player's input, so it is dropped before the player stops.
    ~RoulettePlayerTest() override {
        input.reset();
        player.stop();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            player.frame();
        }
    }
    // Both wheel() and mouse() end here, so each simulated event is settled before the next event
    // or frame.
    void send(SDL_Event event) {
        input->handle(event);
        player.settle();
    }
    void wheel(int notches) {
        // SDL_Event is a union, and the braces zero it, so fields not set below hold zero. The
        // type written through event.wheel is the same memory as event.type.
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        // In the normal direction a positive count means the wheel turned away from the user,
        // which zooms in here; a negative one zooms out.
        event.wheel.y = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        send(event);
        frames(60);  // the zoom's tween runs 0.7 s
    }
    // Motion and button events live in different union members, so the type decides which one is
    // filled. No frame runs here: a caller that needs the effect of the event on screen must call
    // frames() itself.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion.type = type;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        send(event);
    }

    // Press and release fall on the same whole pixel, the fraction being cut off, so no movement
    // comes between them. The frames afterwards let whatever the tap started play out before the
    // test looks.
    void tap(platform::display::Point at) {
        mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y));
        mouse(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y));
        frames(60);
    }

    // Declared before the translator, because members are destroyed in reverse order and the
    // translator is built on this player's input.
    PlayerHost player;
    std::unique_ptr<InputTranslator> input;
    // Null when the level is missing or of another type; a test that uses it has to check first.
    std::shared_ptr<GestureSprite> felt;
};

// One notch forward shows the felt at full size, a drag then pans it, and one notch back fits it to
// the screen again.
TEST_F(RoulettePlayerTest, TheWheelZoomsTheFeltInAndOneNotchBackOutAndADragPansTheZoomedFelt) {
    ASSERT_NE(felt, nullptr);
    const double fitted = felt->content()->scaleX();
    // Without room between the fitted and the largest scale, the zoom checks below would prove
    // nothing.
    ASSERT_LT(fitted, felt->maximumScale());
    mouse(SDL_MOUSEMOTION, 640, 400);
    wheel(1);
    EXPECT_DOUBLE_EQ(felt->content()->scaleX(), felt->maximumScale());

    const double x = felt->content()->x();
    mouse(SDL_MOUSEBUTTONDOWN, 640, 400);
    // Ten moves of 10 pixels with a frame after each, as a hand would drag: step 1 is at x 630,
    // step 10 at 540. The release at 540 adds no movement, so the whole drag is 100 pixels to the
    // left.
    for (int step = 1; step <= 10; ++step) {
        mouse(SDL_MOUSEMOTION, 640 - 10 * step, 400);
        frames(1);
    }
    mouse(SDL_MOUSEBUTTONUP, 540, 400);
    frames(2);
    EXPECT_NEAR(felt->content()->x(), x - 100, 1) << "the felt follows the pointer";
    EXPECT_FALSE(player.ended()) << "a drag on the zoomed felt is no way out";

    wheel(-1);
    EXPECT_DOUBLE_EQ(felt->content()->scaleX(), fitted);
}

// Where a node's drawing shows on the stage: the box of the pixels that change when it is hidden.
struct Ink {
    // The box starts inside out, so none() holds until a pixel is found. The first one, say at (5,
    // 9), sets left and right to 5 and top and bottom to 9. Right and bottom are the last changed
    // pixels, not one past them.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool none() const { return right < left; }
};

// No frame of the game may run between the two renderings, or other movement would count as the
// node's ink. The node must be visible on entry and is left visible. Parts covered by something
// else do not change the picture and so do not count.
Ink inkOf(platform::display::Stage& stage, platform::display::DisplayObject& node) {
    StageFrame with;
    with.render(stage);
    node.setVisible(false);
    StageFrame without;
    without.render(stage);
    node.setVisible(true);
    Ink ink;
    for (int y = 0; y < with.picture().height(); ++y) {
        for (int x = 0; x < with.picture().width(); ++x) {
            const std::uint32_t a = with.picture().getPixel32(x, y);
            const std::uint32_t b = without.picture().getPixel32(x, y);
            // Blue, green and red in turn; alpha is left out. One channel differing by more than
            // 24 is enough: 200 against 170 counts, 200 against 180 does not.
            for (const int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
                    break;
                }
            }
        }
    }
    return ink;
}

// The console's amounts at their widest (the largest balance a player can hold, a win or bet total
// of thousands) in each currency's sign the chips are drawn for: each amount and each plate's label
// lies inside its plate, clear of its edges and of each other, and no other plate covers it.
TEST_F(RoulettePlayerTest, TheConsolesAmountsAndLabelsSitInsideTheirPlatesInEveryCurrency) {
    auto& stage = player.stage();
    // Looked up afresh at each use, since the plates on show change once a bet is placed.
    const auto node = [&stage](std::string_view name) { return BlackjackDemo::findShown(stage, name); };
    // A failed ASSERT leaves only this lambda, so the test goes on to its next check.
    const auto expectInside = [&](std::string_view text, std::string_view plate, std::string_view other,
                                  const std::string& what) {
        SCOPED_TRACE(what);
        const auto textNode = node(text);
        const auto plateNode = node(plate);
        ASSERT_NE(textNode, nullptr) << text;
        ASSERT_NE(plateNode, nullptr) << plate;
        const Ink ink = inkOf(stage, *textNode);
        ASSERT_FALSE(ink.none()) << text << " draws nothing";
        const auto box = plateNode->getBounds(&stage);
        constexpr double margin = 3;
        EXPECT_GE(ink.left, box.x + margin) << text << " leaves " << plate << " on the left";
        // One is added because ink.right is the last inked pixel: ink ending at 179 has its edge
        // at 180, so the plate must reach at least 183.
        EXPECT_LE(ink.right + 1, box.right() - margin) << text << " leaves " << plate << " on the right";
        EXPECT_GE(ink.top, box.y + margin) << text << " leaves " << plate << " at the top";
        EXPECT_LE(ink.bottom + 1, box.y + box.height - margin) << text << " leaves " << plate << " at the bottom";
        // Checked only if the other plate is on show; the two must not share any column of pixels.
        if (const auto covering = node(other)) {
            const auto over = covering->getBounds(&stage);
            EXPECT_TRUE(ink.right < over.x || ink.left >= over.right()) << other << " lies over " << text;
        }
        const auto label = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(plateNode);
        ASSERT_NE(label, nullptr);
        const auto labelField = label->getChildByName("label");
        ASSERT_NE(labelField, nullptr) << plate << " has no label";
        const Ink written = inkOf(stage, *labelField);
        ASSERT_FALSE(written.none()) << plate << "'s label draws nothing";
        EXPECT_GE(written.left, box.x + margin) << plate << "'s label leaves it";
        // A label ending at pixel 90 lets the amount start at 94 at the earliest, which leaves
        // three clear pixels between them.
        EXPECT_LE(written.right + 4, ink.left) << plate << "'s label runs into " << text;
    };
    // Writes the text straight into the field and leaves the table's own balance alone, so the
    // game may overwrite it when it next updates the console.
    const auto setAmount = [&](std::string_view name, double amount) {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(node(name));
        ASSERT_NE(field, nullptr) << name;
        field->setText(player.host().currencyDisplay().formatToCurrency(amount));
    };

    for (const char* sign : {"$", "\u20AC", "\u00A3"}) {
        // Only the sign is replaced; the other currency settings carry over. The last sign, the
        // pound, stays in force for the checks after the loop.
        auto settings = player.host().currencyDisplay().settings();
        settings.symbol = sign;
        player.host().currencyDisplay().setSettings(settings);
        setAmount("Balance", 4294867295.0);
        setAmount("WinText", 999999);
        expectInside("Balance", "BalanceBackground", "WinBackground", std::string("balance in ") + sign);
        expectInside("WinText", "WinBackground", "", std::string("win in ") + sign);
    }
    tap(roulette_felt::spot(PlayerGames::standard().find("roulette").files, "redBlack_red"));
    ASSERT_NE(node("BetBackground"), nullptr) << "a bet shows the bet plate";
    // Written again because the tap ran frames and the game may have changed the text. The same
    // field is now measured against the bet plate.
    setAmount("WinText", 999999);
    expectInside("WinText", "BetBackground", "", "bet");
    expectInside("Balance", "BalanceBackground", "BetBackground", "balance beside the bet");
    StageFrame look;
    look.render(stage);
    platform::render::PngWriter::write(look.picture(), "roulette_console_plates.png");
}

// Seven numbers in the history, newest at the left: two-digit ones stand clear of each other, and a
// history of ones and twos lies inside its background.
TEST_F(RoulettePlayerTest, TheHistorysNumbersStandClearOfEachOtherInsideTheirBackground) {
    using brx::corvid::games::roulette::console::HistoryDisplay;
    auto& stage = player.stage();
    const auto history = std::dynamic_pointer_cast<HistoryDisplay>(BlackjackDemo::findShown(stage, "HistoryDisplay"));
    ASSERT_NE(history, nullptr);
    const auto background = history->getChildByName("Background")->getBounds(&stage);
    struct Case {
        const char* what;
        std::vector<std::int32_t> numbers;
        bool inside;
    };
    // Numbers are added in list order, so the last is the newest: 35 ends at History0 and 36 at
    // History6. Only the second case also checks the right edge of the background.
    for (const Case& each : {Case{"two digits each", {36, 33, 28, 30, 32, 34, 35}, false},
                             Case{"ones and twos", {0, 17, 5, 32, 8, 26, 1}, true}}) {
        SCOPED_TRACE(each.what);
        for (const std::int32_t number : each.numbers) {
            history->add(number);
        }
        platform::display::Rectangle last;
        for (int i = 0; i < 7; ++i) {
            const auto label = history->getChildByName("History" + std::to_string(i));
            ASSERT_NE(label, nullptr) << i;
            const auto bounds = label->getBounds(&stage);
            if (i > 0) {
                EXPECT_LE(last.right(), bounds.x) << "History" << i - 1 << " runs into History" << i;
            }
            EXPECT_GE(bounds.x, background.x);
            last = bounds;
        }
        if (each.inside) {
            EXPECT_LE(last.right(), background.right()) << "the oldest number leaves the background";
        }
    }
}

// While the wheel shows, its miniature of the felt (where it marks the stakes and lights the winning
// spots) shows every number in its pocket's colour where the wheel lays that number's spot.
TEST_F(RoulettePlayerTest, TheWheelsMiniatureFeltShowsEveryNumberWhereTheWheelMarksIt) {
    using brx::corvid::games::roulette::config::BetConfig;
    const auto files = PlayerGames::standard().find("roulette").files;
    tap(roulette_felt::spot(files, "single_17"));
    const auto spin = BlackjackDemo::tapPoint(player.stage(), "SpinButton");
    ASSERT_TRUE(spin.has_value());
    tap(*spin);
    frames(12);
    const auto wheel = roulette_shot::publisher<WheelController>(WheelController::PUBLISHER_NAME);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->groupContainer()->stage(), nullptr) << "the wheel is not shown";
    // A half-faded wheel would blend with what lies behind it and spoil the colour tests below.
    ASSERT_EQ(wheel->groupContainer()->alpha(), 1) << "the wheel has not faded in";
    const auto& miniature = wheel->displayFelt();
    StageFrame shot;
    shot.render(player.stage());
    platform::render::PngWriter::write(shot.picture(), "roulette_wheel_miniature.png");
    const auto& picture = shot.picture();
    int numbers = 0;
    const auto grid = roulette_felt::spots(files);
    for (const auto& spot : grid[2]) {
        // Drops the seven characters of "single_", so "single_17" gives 17.
        const int number = std::stoi(spot.name().substr(7));
        const auto at = miniature->localToGlobal(roulette_felt::middle(spot));
        const std::int32_t colour = BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(number)];
        // Somewhere near the middle (the number's digits lie over it) its pocket's colour shows.
        bool found = false;
        // Searches up to 15 by 15 pixels around the middle and stops at the first match, because
        // both loop conditions test found.
        for (int dy = -7; dy <= 7 && !found; ++dy) {
            for (int dx = -7; dx <= 7 && !found; ++dx) {
                const std::uint32_t pixel = picture.getPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                const int r = static_cast<int>((pixel >> 16) & 0xFF);
                const int g = static_cast<int>((pixel >> 8) & 0xFF);
                const int b = static_cast<int>(pixel & 0xFF);
                if (colour == BetConfig::RED) {
                    found = r > g + 80 && r > b + 80;
                } else if (colour == BetConfig::BLACK) {
                    // The channels must be nearly equal as well as dark, so a very dark green such
                    // as (5, 30, 10) does not pass as black.
                    found = r < 40 && g < 40 && b < 40 && std::abs(r - g) < 6 && std::abs(g - b) < 6;
                } else {
                    found = g > r + 60 && g > b + 30;
                }
            }
        }
        EXPECT_TRUE(found) << number << " at " << at.x << "," << at.y;
        ++numbers;
    }
    // Numbers 0 to 36; the count also fails the test if the group was empty and the loop checked
    // nothing.
    EXPECT_EQ(numbers, 37);
}

// The options page beside the game speaks the system's own words.
TEST_F(RoulettePlayerTest, TheOptionsPageShowsItsLabelsInTheSystemsWords) {
    std::vector<std::string> texts;
    // A depth-first walk with its own stack. It takes in hidden nodes too, and the raw pointers
    // hold because nothing changes the tree meanwhile.
    std::vector<platform::display::DisplayObject*> pending{&player.stage()};
    while (!pending.empty()) {
        auto* node = pending.back();
        pending.pop_back();
        if (const auto* field = dynamic_cast<platform::display::TextField*>(node)) {
            texts.push_back(field->text());
        }
        if (auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(node)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                pending.push_back(container->getChildAt(i).get());
            }
        }
    }
    for (const char* label : {"Sound", "Go To Banking", "Back To Lobby"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    }
}

// When the ball has landed, the winning number's spot lights up on the wheel's miniature felt.
TEST_F(RoulettePlayerTest, TheWinningNumberLightsUpOnTheMiniatureFelt) {
    const auto files = PlayerGames::standard().find("roulette").files;
    tap(roulette_felt::spot(files, "redBlack_red"));
    const auto spin = BlackjackDemo::tapPoint(player.stage(), "SpinButton");
    ASSERT_TRUE(spin.has_value());
    tap(*spin);
    const auto wheel = roulette_shot::publisher<WheelController>(WheelController::PUBLISHER_NAME);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->groupContainer()->stage(), nullptr) << "the wheel is not shown";
    const auto& miniature = wheel->displayFelt();
    // Taken while the dauber is still off the miniature, as the unlit picture to compare with.
    StageFrame before;
    before.render(player.stage());
    // The dauber goes onto the miniature as the ball comes to rest; the highlights fade in over 0.5 s.
    for (int frame = 0; frame < 24 * 30 && !wheel->dauber()->stage(); ++frame) {
        player.frame();
    }
    ASSERT_NE(wheel->dauber()->stage(), nullptr) << "the ball never landed";
    frames(24);
    StageFrame after;
    after.render(player.stage());
    platform::render::PngWriter::write(after.picture(), "roulette_wheel_lit.png");
    // The cast to a reference throws if the table is not the roulette one. The winning position
    // names the spot: 17 gives "single_17".
    const auto& state = dynamic_cast<roulette::RouletteTableServer&>(player.table()).state();
    const std::string won = "single_" + std::to_string(state.winPos);
    const auto grid = roulette_felt::spots(files);
    for (const auto& spot : grid[2]) {
        if (spot.name() != won) {
            continue;
        }
        // Inside the spot's box, clear of its number's disc and of the marks.
        const auto at = miniature->localToGlobal({spot.rect.left + 6, spot.rect.top + 8});
        const auto sum = [&at](const platform::display::BitmapData& picture) {
            const std::uint32_t pixel = picture.getPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
            return static_cast<int>((pixel >> 16) & 0xFF) + static_cast<int>((pixel >> 8) & 0xFF) +
                   static_cast<int>(pixel & 0xFF);
        };
        // Compares the summed channels at one pixel: a spot at (30, 30, 30) sums to 90 and must
        // reach 130 to count as lit.
        EXPECT_GE(sum(after.picture()) - sum(before.picture()), 40) << won << " is not lit";
        return;
    }
    FAIL() << "no spot " << won;
}

}  // namespace
}  // namespace sim::player
