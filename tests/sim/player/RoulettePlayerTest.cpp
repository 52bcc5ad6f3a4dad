#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "games/framework/StageReference.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/InputTranslator.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"

namespace sim::player {
namespace {

using brx::corvid::games::roulette::multitouch::GestureSprite;

// The roulette in the player with the window's input on a 1280 x 800 window, which maps 1:1.
class RoulettePlayerTest : public testing::Test {
protected:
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
            frames(60);
        }
    }
    ~RoulettePlayerTest() override {
        input.reset();
        player.stop();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            player.frame();
        }
    }
    void send(SDL_Event event) {
        input->handle(event);
        player.settle();
    }
    void wheel(int notches) {
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        send(event);
        frames(60);  // the zoom's tween runs 0.7 s
    }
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

    PlayerHost player;
    std::unique_ptr<InputTranslator> input;
    std::shared_ptr<GestureSprite> felt;
};

// One notch forward shows the felt at full size, a drag then pans it, and one notch back fits it to
// the screen again.
TEST_F(RoulettePlayerTest, TheWheelZoomsTheFeltInAndOneNotchBackOutAndADragPansTheZoomedFelt) {
    ASSERT_NE(felt, nullptr);
    const double fitted = felt->content()->scaleX();
    ASSERT_LT(fitted, felt->maximumScale());
    mouse(SDL_MOUSEMOTION, 640, 400);
    wheel(1);
    EXPECT_DOUBLE_EQ(felt->content()->scaleX(), felt->maximumScale());

    const double x = felt->content()->x();
    mouse(SDL_MOUSEBUTTONDOWN, 640, 400);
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

}  // namespace
}  // namespace sim::player
