#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "LauncherPublicKey.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/Folders.hpp"
#include "sim/launcher/LauncherShell.hpp"
#include "sim/launcher/LauncherWindow.hpp"
#include "sim/launcher/ShownNodes.hpp"
#include "support/TempFolder.hpp"

namespace sim::launcher {
namespace {

namespace fs = std::filesystem;

// The launcher in a real window on whatever display there is (Xvfb in CI), with the application
// folder the build assembled and a fresh user folder: a click on the game choice, then one round of
// blackjack or the roulette's table, by SDL's own mouse events.
class LauncherSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::system::Folders::setApplicationDirectory(PP_LAUNCHER_APP_DIR);
        platform::system::Folders::setUserDirectory(user_.path());
        platform::system::ApplicationDescriptor::setCurrent(
            R"(<application xmlns="urn:pocket-parlour:application:1"><versionNumber>5.0.0</versionNumber></application>)");
        brx::corvid::theorbitlounge::Options options;
        std::copy(std::begin(kLauncherPublicKey), std::end(kLauncherPublicKey), options.publicKey.begin());
        shell_ = std::make_unique<LauncherShell>(options);
        try {
            window_ = std::make_unique<LauncherWindow>(*shell_);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window to be had: " << error.what();
        }
        shell_->start();
    }

    void TearDown() override {
        window_.reset();
        shell_.reset();
        platform::system::Folders::setApplicationDirectory({});
        platform::system::Folders::setUserDirectory({});
    }

    // Frames of the clock at the window's pace, `ms` of it.
    void run(double ms) {
        for (double passed = 0; passed < ms; passed += 1000.0 / 30) {
            ASSERT_TRUE(window_->turn(1000.0 / 30));
        }
    }

    // A left click at the node's middle, through SDL's queue (the window shows the stage 1:1).
    bool click(std::string_view name) {
        const std::optional<platform::display::Point> at = ShownNodes::middle(shell_->stage(), name);
        if (!at) {
            return false;
        }
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.windowID = SDL_GetWindowID(window_->window().sdlWindow());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(at->x);
            event.button.y = static_cast<int>(at->y);
            SDL_PushEvent(&event);
        }
        return true;
    }

    // A left-button drag from one stage point to another, in steps, through SDL's queue.
    void drag(int fromX, int fromY, int toX, int toY) {
        const Uint32 window = SDL_GetWindowID(window_->window().sdlWindow());
        SDL_Event event{};
        event.button = {SDL_MOUSEBUTTONDOWN, 0, window, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, fromX, fromY};
        SDL_PushEvent(&event);
        for (int step = 1; step <= 10; ++step) {
            SDL_Event motion{};
            motion.motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = window;
            motion.motion.state = SDL_BUTTON_LMASK;
            motion.motion.x = fromX + (toX - fromX) * step / 10;
            motion.motion.y = fromY + (toY - fromY) * step / 10;
            SDL_PushEvent(&motion);
            run(40);
        }
        event.button.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        event.button.x = toX;
        event.button.y = toY;
        SDL_PushEvent(&event);
    }

    test_support::TempFolder user_;
    std::unique_ptr<LauncherShell> shell_;
    std::unique_ptr<LauncherWindow> window_;
};

TEST_F(LauncherSmokeTest, TheChoiceStartsBlackjackAndARoundIsDealt) {
    run(2500);
    ASSERT_TRUE(click("choice_blackjack")) << "the game choice is up";
    for (int second = 0; second < 30 && !ShownNodes::find(shell_->stage(), "PlaceBetHere"); ++second) {
        run(1000);
    }
    for (const std::string_view step : {"TutorialClose", "PlaceBetHere", "btn_Deal"}) {
        if (click(step)) {
            run(1500);
        }
    }
    run(3000);
    const auto cards = ShownNodes::find(shell_->stage(), "PlayerHand1Cards");
    ASSERT_NE(cards, nullptr);
    auto* hand = dynamic_cast<platform::display::DisplayObjectContainer*>(cards.get());
    ASSERT_NE(hand, nullptr);
    EXPECT_GE(hand->numChildren(), 2) << "the round dealt the player two cards";
    platform::render::PngWriter::write(*window_->window().readBack(), fs::path(::testing::TempDir()) / "launcher_smoke.png");
    EXPECT_EQ(shell_->application().state(), brx::corvid::theorbitlounge::State::running);
}

// The roulette from the choice: its own art (the console's symbols are the module's), its table's
// answer (the carousel is made on it, and the balance shown is the new player's) and its stores in
// the player's folder; left by a downward drag, the choice plays it again, and the blackjack after it.
TEST_F(LauncherSmokeTest, TheChoiceStartsTheRouletteOnItsOwnArtTableAndStoresAndComesBackAfterIt) {
    run(2500);
    ASSERT_TRUE(click("choice_roulette")) << "the game choice is up";
    for (int second = 0; second < 30 && !ShownNodes::find(shell_->stage(), "Selector"); ++second) {
        run(1000);
    }
    ASSERT_NE(ShownNodes::find(shell_->stage(), "Selector"), nullptr) << "the table's first answer never came";
    EXPECT_NE(ShownNodes::find(shell_->stage(), "BalanceBackground"), nullptr) << "the module's own art";
    const auto balance =
        std::dynamic_pointer_cast<platform::display::TextField>(ShownNodes::find(shell_->stage(), "Balance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(), "$1,000.00");
    run(500);
    platform::render::PngWriter::write(*window_->window().readBack(),
                                       fs::path(::testing::TempDir()) / "launcher_smoke_roulette.png");
    const fs::path stores = user_.path() / "players" / "roulette";
    EXPECT_TRUE(fs::exists(stores / "table.sqlite"));
    EXPECT_TRUE(fs::exists(stores / "storage.sqlite"));

    // A downward drag on the felt leaves the game, and the choice comes back.
    if (click("RouletteTutorialClose")) {
        run(1500);
    }
    drag(640, 150, 640, 550);
    for (int second = 0; second < 10 && !ShownNodes::find(shell_->stage(), "choice_roulette"); ++second) {
        run(1000);
    }
    EXPECT_NE(ShownNodes::find(shell_->stage(), "choice_roulette"), nullptr) << "the choice is back";
    EXPECT_EQ(ShownNodes::find(shell_->stage(), "Selector"), nullptr) << "the roulette is gone";
    // Chosen again, it starts afresh on the same stores.
    ASSERT_TRUE(click("choice_roulette"));
    for (int second = 0; second < 30 && !ShownNodes::find(shell_->stage(), "Selector"); ++second) {
        run(1000);
    }
    EXPECT_NE(ShownNodes::find(shell_->stage(), "Selector"), nullptr) << "the roulette came back";
    // Left again, the choice plays the blackjack after it.
    drag(640, 150, 640, 550);
    for (int second = 0; second < 10 && !ShownNodes::find(shell_->stage(), "choice_blackjack"); ++second) {
        run(1000);
    }
    ASSERT_TRUE(click("choice_blackjack"));
    for (int second = 0; second < 30 && !ShownNodes::find(shell_->stage(), "PlaceBetHere"); ++second) {
        run(1000);
    }
    EXPECT_NE(ShownNodes::find(shell_->stage(), "PlaceBetHere"), nullptr) << "the blackjack after the roulette";
    EXPECT_EQ(shell_->application().state(), brx::corvid::theorbitlounge::State::running);
}

}  // namespace
}  // namespace sim::launcher
