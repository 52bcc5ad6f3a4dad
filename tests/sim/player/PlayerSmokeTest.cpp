#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string_view>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MouseEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/log/Logger.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/PngWriter.hpp"
#include "sim/player/AudioOutput.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/blackjack/BlackjackTableServer.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "sim/player/BlackjackDemo.hpp"
#include "sim/player/StageFrame.hpp"
#include "sim/player/Viewport.hpp"
#include "sim/player/WindowedPlayer.hpp"
#include "RouletteFelt.hpp"
#include "RouletteShot.hpp"
#include "TableShot.hpp"
#include "support/TempFolder.hpp"

namespace sim::player {
namespace {

using platform::display::MouseEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kRed = 0xFFCC2020;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// The left button pressed or released at a window point, through SDL's queue.
void pushButton(WindowedPlayer& player, Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = SDL_GetWindowID(player.window().sdlWindow());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The real window on whatever display there is (Xvfb in CI), at half size: 640 x 400. The minimal
// game draws nothing of its own, so a red block on the host's frame (stage 100,100 to 300,200) shows
// where the stage lands in the window.
class PlayerSmokeTest : public testing::Test {
protected:
    void SetUp() override {
        // The mixer runs without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayerOptions options;
        options.scale = 0.5;
        try {
            player = std::make_unique<WindowedPlayer>(games.find("minimal"), PlayerStores::inMemory(),
                                                      options, log);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window to be had: " << error.what();
        }
        auto block = platform::display::Sprite::create();
        block->graphics().beginFill(kRed & 0xFFFFFF);
        block->graphics().drawRect(100, 100, 200, 100);
        player->host().host().frame()->addChild(block);
        player->host().stage().addEventListener(MouseEvent::MOUSE_DOWN, [this](platform::events::Event& event) {
            const auto& mouse = dynamic_cast<MouseEvent&>(event);
            presses.push_back({mouse.stageX, mouse.stageY});
        });
    }

    void push(Uint32 type, int x, int y) { pushButton(*player, type, x, y); }

    void tap(int x, int y) {
        push(SDL_MOUSEBUTTONDOWN, x, y);
        push(SDL_MOUSEBUTTONUP, x, y);
    }

    // The window as drawn; also written beside the test, to look at when a check fails.
    std::unique_ptr<platform::display::BitmapData> shot() {
        auto shot = player->screenshot();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        platform::render::PngWriter::write(*shot, std::string("player_smoke_") + test->name() + ".png");
        return shot;
    }

    const platform::log::Logger log{"player"};
    PlayerGames games = PlayerGames::standard();
    std::unique_ptr<WindowedPlayer> player;
    std::vector<platform::display::Point> presses;
};

TEST_F(PlayerSmokeTest, TheWindowShowsTheStageAndItsInputReachesTheGame) {
    ASSERT_EQ(player->window().width(), 640);
    ASSERT_EQ(player->window().height(), 400);

    // The minimal game's taps, drag and key, as SDL events.
    tap(200, 120);
    push(SDL_MOUSEBUTTONDOWN, 50, 100);
    push(SDL_MOUSEBUTTONUP, 150, 100);
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_TRUE(player->turn(1000.0 / 24));
    }
    EXPECT_THAT(presses, ElementsAre(platform::display::Point{400, 240}, platform::display::Point{100, 200}));

    const auto window = shot();
    ASSERT_EQ(window->width(), 640);
    EXPECT_EQ(window->getPixel32(100, 75), kRed) << "the block, at half size";
    EXPECT_EQ(window->getPixel32(40, 40), kWhite) << "the stage";
    EXPECT_EQ(window->getPixel32(600, 380), kWhite);
    EXPECT_THAT(player->host().host().log().faults(), IsEmpty());
    EXPECT_FALSE(player->host().ended());
}

TEST_F(PlayerSmokeTest, AWiderWindowLetterboxesTheStage) {
    // SDL takes the new size at once, but the renderer follows only when the display's notice of it
    // arrives.
    bool resized = false;
    const SDL_EventFilter watch = [](void* flag, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            event->window.data1 == 800) {
            *static_cast<bool*>(flag) = true;
        }
        return 0;
    };
    SDL_AddEventWatch(watch, &resized);
    SDL_SetWindowSize(player->window().sdlWindow(), 800, 400);
    for (int turn = 0; turn < 200 && !resized; ++turn) {
        player->turn(10);
        SDL_Delay(10);
    }
    SDL_DelEventWatch(watch, &resized);
    ASSERT_TRUE(resized) << "the display did not resize the window";
    ASSERT_EQ(player->window().width(), 800);
    player->turn(50);
    // The stage, 640 wide, sits 80 pixels in from either side.
    const auto window = shot();
    // A bar is black whatever alpha the display reads back for pixels nothing drew.
    EXPECT_EQ(window->getPixel32(40, 200) & 0xFFFFFF, kBlack & 0xFFFFFF);
    EXPECT_EQ(window->getPixel32(760, 200) & 0xFFFFFF, kBlack & 0xFFFFFF);
    EXPECT_EQ(window->getPixel32(120, 200), kWhite);
    EXPECT_EQ(window->getPixel32(180, 75), kRed);
    tap(80 + 200, 120);
    player->turn(0);
    EXPECT_THAT(presses, ElementsAre(platform::display::Point{400, 240})) << "input maps through the bars";
}

TEST_F(PlayerSmokeTest, ClosingTheWindowEndsThePlayer) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(player->turn(0));
}

// A round of blackjack in the real window at the reference size, played by mouse clicks through
// SDL's event queue where the table shows what is clicked.
class BlackjackWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayerOptions options;
        // Its first rounds deal no card twice, which the table cannot show yet.
        options.seed = 4;
        try {
            player = std::make_unique<WindowedPlayer>(games.find("blackjack"),
                                                      PlayerStores::inMemory(), options, log);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window to be had: " << error.what();
        }
    }

    Viewport viewport() { return Viewport::of(player->host().stage(), player->window().width(), player->window().height()); }

    // A click on what the table shows under `name`, then 2.5 seconds of frames for it to play out.
    void click(std::string_view name) {
        const auto at = BlackjackDemo::tapPoint(player->host().stage(), name);
        ASSERT_TRUE(at.has_value()) << name << " is not shown";
        const Viewport view = viewport();
        const int x = static_cast<int>(view.x() + at->x * view.scaleX());
        const int y = static_cast<int>(view.y() + at->y * view.scaleY());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pushButton(*player, type, x, y);
        }
        for (int frame = 0; frame < 60; ++frame) {
            ASSERT_TRUE(player->turn(1000.0 / 24));
        }
    }

    bool shown(std::string_view name) { return BlackjackDemo::tapPoint(player->host().stage(), name).has_value(); }

    // The window read back, also written beside the test to look at.
    std::unique_ptr<platform::display::BitmapData> shot(const std::string& name) {
        auto shot = player->screenshot();
        platform::render::PngWriter::write(*shot, "player_smoke_blackjack_" + name + ".png");
        return shot;
    }

    void expectTable(const std::string& name) {
        const auto window = shot(name);
        const Viewport view = viewport();
        table_shot::expectTableDrawn(player->host().stage(), *window, {view.x(), view.y(), view.scaleX()},
                                     table_shot::cardsOnTable(player->host()), name);
    }

    const platform::log::Logger log{"player"};
    PlayerGames games = PlayerGames::standard();
    std::unique_ptr<WindowedPlayer> player;
};

TEST_F(BlackjackWindowTest, ARoundPlayedWithTheMouseShowsTheTableTheCardsAndTheBalance) {
    ASSERT_EQ(player->window().width(), 1280);
    click(BlackjackDemo::TUTORIAL_CLOSE);
    click(BlackjackDemo::BET_AREA);
    const std::uint32_t before = player->host().host().banking().balance();
    click(BlackjackDemo::DEAL);
    EXPECT_LT(player->host().host().banking().balance(), before) << "the bet is staked";
    expectTable("dealt");
    if (shown(BlackjackDemo::NO_INSURANCE)) {
        click(BlackjackDemo::NO_INSURANCE);
    }
    click(BlackjackDemo::STAND);
    EXPECT_TRUE(shown(BlackjackDemo::DEAL) || shown(BlackjackDemo::REBET)) << "the round is over";
    expectTable("finished");
    EXPECT_EQ(static_cast<std::int64_t>(player->host().host().banking().balance()),
              dynamic_cast<blackjack::BlackjackTableServer&>(player->host().table()).state().balance)
        << "the host's balance is the table's";
    EXPECT_THAT(player->host().host().log().faults(), IsEmpty());
    EXPECT_THAT(player->host().host().log().violations(), IsEmpty());
}

// The demo plays its rounds in the window by itself and stops the module; closing the window ends it
// before its rounds are out.
TEST_F(BlackjackWindowTest, TheDemoPlaysItsRoundsInTheWindowUnlessTheWindowCloses) {
    player->playDemo(2);
    EXPECT_EQ(player->host().host().log().entriesStartingWith("server.sendPacket verb=Start").size(), 2U);
    EXPECT_TRUE(player->host().ended());
    EXPECT_THAT(player->host().host().log().faults(), IsEmpty());
    EXPECT_THAT(player->host().host().log().violations(), IsEmpty());

    player.reset();
    player = std::make_unique<WindowedPlayer>(games.find("blackjack"), PlayerStores::inMemory(), PlayerOptions{}, log);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    player->playDemo(1000);
    EXPECT_THAT(player->host().host().log().entriesStartingWith("server.sendPacket verb=Start"), IsEmpty());
    EXPECT_TRUE(player->host().ended());
}

// The window gets only the rectangles the renderer redrew, and what it shows is what drawing the
// whole stage afresh gives; once the table is still, a frame uploads nothing.
TEST_F(BlackjackWindowTest, UploadsOnlyWhatChangedAndShowsWhatAFullRenderShows) {
    click(BlackjackDemo::TUTORIAL_CLOSE);
    click(BlackjackDemo::BET_AREA);
    click(BlackjackDemo::DEAL);
    bool still = false;
    for (int frame = 0; frame < 240 && !still; ++frame) {
        player->turn(1000.0 / 24);
        still = player->uploadedRectangles() == 0;
    }
    ASSERT_TRUE(still) << "the table never stood still";
    player->turn(1000.0 / 24);
    EXPECT_EQ(player->uploadedRectangles(), 0U);

    const auto window = shot("kept");
    StageFrame fresh;
    fresh.render(player->host().stage());
    int differing = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const std::uint32_t a = window->getPixel32(x, y);
            const std::uint32_t b = fresh.picture().getPixel32(x, y);
            for (int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2) {
                    ++differing;
                    break;
                }
            }
        }
    }
    EXPECT_LT(differing, 1280 * 800 / 1000) << "pixels the window shows otherwise than a full render";
}

// The roulette in the real window at the reference size, on stores in a folder, played by mouse
// clicks through SDL's event queue: a chip on a felt spot found from the felt's own layout, Spin, and
// the wheel played out until the ball has landed and the round's win is shown.
class RouletteWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open();
    }

    void open() {
        PlayerOptions options;
        options.seed = 5;
        try {
            player = std::make_unique<WindowedPlayer>(games.find("roulette"), PlayerStores::inFolder(folder.path()),
                                                      options, log);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window to be had: " << error.what();
        }
    }

    // Ctrl+Q, as a player ends the game; the module stopped as the player's loop stops it.
    void quit() {
        SDL_Event key{};
        key.key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_q;
        key.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&key);
        EXPECT_FALSE(player->turn(0)) << "Ctrl+Q ends the player";
        player->host().stop();
        player.reset();
    }

    // Frames until `done` holds, at most `seconds` of the game's clock; whether it came to hold.
    template <class Done>
    bool playUntil(Done done, double seconds) {
        for (double passed = 0; passed < seconds * 1000; passed += 1000.0 / 24) {
            if (done()) {
                return true;
            }
            if (!player->turn(1000.0 / 24)) {
                return false;
            }
        }
        return done();
    }

    bool shown(std::string_view name) { return BlackjackDemo::tapPoint(player->host().stage(), name).has_value(); }

    // A click at a stage point, then a second of frames for what it starts.
    void click(platform::display::Point at) {
        const Viewport view = Viewport::of(player->host().stage(), player->window().width(), player->window().height());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pushButton(*player, type, static_cast<int>(view.x() + at.x * view.scaleX()),
                       static_cast<int>(view.y() + at.y * view.scaleY()));
        }
        playUntil([] { return false; }, 1);
    }

    void click(std::string_view name) {
        const auto at = BlackjackDemo::tapPoint(player->host().stage(), name);
        ASSERT_TRUE(at.has_value()) << name << " is not shown";
        click(*at);
    }

    roulette::RouletteTableServer& table() {
        return dynamic_cast<roulette::RouletteTableServer&>(player->host().table());
    }

    std::shared_ptr<platform::display::TextField> balanceField() {
        return std::dynamic_pointer_cast<platform::display::TextField>(
            BlackjackDemo::findShown(player->host().stage(), "Balance"));
    }

    // The balance's text as the console shows it, and the same amount in the table's store as the
    // host writes money.
    void expectBalanceShownIsTheTables(const std::string& name) {
        SCOPED_TRACE(name);
        const auto field = balanceField();
        ASSERT_NE(field, nullptr) << "no balance shown";
        EXPECT_EQ(field->text(), player->host().host().banking().display().formatToCurrency(
                                     static_cast<double>(table().state().balance)));
        const auto window = player->screenshot();
        platform::render::PngWriter::write(*window, "player_smoke_roulette_" + name + ".png");
        const auto bounds = field->getBounds(&player->host().stage());
        const double lit = table_shot::share(*window, {}, bounds, [](std::uint32_t pixel) {
            // The amounts' pale yellow, 0xE5E992, and its anti-aliased edge.
            return table_shot::red(pixel) > 150 && table_shot::green(pixel) > 150 &&
                   table_shot::blue(pixel) < table_shot::green(pixel) - 40;
        });
        EXPECT_GT(lit, 0.08) << "the balance's text is not drawn where its field is";
    }

    const platform::log::Logger log{"player"};
    PlayerGames games = PlayerGames::standard();
    test_support::TempFolder folder;
    std::unique_ptr<WindowedPlayer> player;
};

TEST_F(RouletteWindowTest, ASpinPlayedWithTheMouseLandsTheBallAndTheBalanceShownIsTheTablesAfterARestartToo) {
    ASSERT_EQ(player->window().width(), 1280);
    ASSERT_TRUE(playUntil([this] { return shown("Selector"); }, 20)) << "the table's first answer";
    if (shown("RouletteTutorialClose")) {
        click("RouletteTutorialClose");
    }
    const std::int64_t before = table().state().balance;
    click(roulette_felt::spot(games.find("roulette").files, "single_17"));
    ASSERT_TRUE(shown("SpinButton")) << "a bet offers Spin";
    click("SpinButton");
    // The wheel runs its loops and plays the ball's run into the answer's pocket: the dauber goes on
    // the number as the ball comes to rest, in the window where the wheel is drawn.
    const auto wheel = roulette_shot::publisher<brx::corvid::games::roulette::wheel::WheelController>(
        brx::corvid::games::roulette::wheel::WheelController::PUBLISHER_NAME);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(playUntil([&wheel] { return wheel->dauber()->stage() != nullptr; }, 40)) << "the ball never landed";
    const auto& state = table().state();
    roulette_shot::expectBallIn(state.winPos);
    const auto landed = player->screenshot();
    platform::render::PngWriter::write(*landed, "player_smoke_roulette_landed.png");
    roulette_shot::expectWheelAndBall(player->host().stage(), *landed, {});
    // The wheel settles and fades out; the round ends with Rebet offered.
    ASSERT_TRUE(playUntil([this] { return shown("RebetButton"); }, 20)) << "the round never ended";
    EXPECT_EQ(std::accumulate(state.lastBet.begin(), state.lastBet.end(), std::int64_t{0}), 100) << "one chip staked";
    EXPECT_EQ(state.balance, before - 100 + state.winAmt);
    expectBalanceShownIsTheTables("settled");
    EXPECT_THAT(player->host().host().log().faults(), IsEmpty());
    EXPECT_THAT(player->host().host().log().violations(), IsEmpty());

    const std::int64_t kept = state.balance;
    quit();
    open();
    ASSERT_TRUE(playUntil([this] { return shown("Selector"); }, 20)) << "the table's first answer after the restart";
    EXPECT_EQ(table().state().balance, kept);
    expectBalanceShownIsTheTables("restarted");
}

// SDL's dummy driver pulls from the mixer as a sound card would.
TEST(AudioOutputTest, PlaysWhatItCanDecodeAndReportsAMissingFileOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> warnings;
    AudioOutput audio([&warnings](const std::string& line) { warnings.push_back(line); });
    if (!audio.open()) {
        GTEST_SKIP() << "no audio device: " << warnings.front();
    }
    const char* fixtures = std::getenv("PP_FIXTURES");
    const std::filesystem::path wav =
        std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table" / "deal.wav";
    SoundMonitor::Changes changes;
    for (const auto& [number, file] : std::vector<std::pair<std::uint64_t, std::filesystem::path>>{
             {1, wav}, {2, "/nowhere/win.wav"}, {3, "/nowhere/win.wav"}}) {
        SoundMonitor::Start start;
        start.key = {"Table", number};
        start.file = file;
        start.loops = 1;
        changes.started.push_back(start);
    }
    audio.apply(changes);
    SDL_Delay(50);
    SoundMonitor::Changes later;
    later.stopped.push_back({"Table", 1});
    later.volumes.emplace_back(SoundMonitor::Key{"Table", 9}, 0.5);
    audio.apply(later);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings.front(), testing::StartsWith("sound /nowhere/win.wav not played: "));
}

}  // namespace
}  // namespace sim::player
