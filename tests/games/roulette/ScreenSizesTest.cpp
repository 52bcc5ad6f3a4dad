#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "games/roulette/console/ConsoleController.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/wheel/WheelController.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/FixedTextEngine.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/FontconfigLeaks.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"
#include "sim/catalogue/GameCatalogue.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/player/RouletteFelt.hpp"
#include "sim/roulette/RouletteTableServer.hpp"
#include "support/ModuleTearDown.hpp"
#include "support/PixelDistance.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/ScreenLayout.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::console::ConsoleController;
using brx::corvid::games::roulette::felt::FeltHitArea;
using brx::corvid::games::roulette::wheel::WheelController;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Point;
using platform::display::Rectangle;
using test_support::describe;
using test_support::inside;
using test_support::overlap;
using test_support::Screen;

// The roulette from its game folder, with its generated art and shipped configuration, against the
// roulette table, on a handset's screen: what a player sees of its pages, its console and its wheel.
class ScreenSizesTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        platform::display::TextEngine::install(std::make_shared<platform::render::PangoTextEngine>());
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }
    void TearDown() override {
        if (host && game && !host->moduleCleanedUp()) {
            host->stopModule();
            host->pumpUntilIdle();
        }
        router.reset();
        test_support::tearDownModule(host, game);
        platform::display::NodeDrawer::install(nullptr);
        platform::display::TextEngine::install(std::make_shared<platform::display::FixedTextEngine>());
    }

    static const sim::catalogue::GameEntry& entry() {
        return sim::catalogue::GameCatalogue::standard().find("roulette");
    }

    // A returning player (the tutorial seen) started and settled. A practice player offered real play,
    // in a casino with a responsible-gaming page, sees every control the options page has; the
    // promotion then lies over the console's balance by design, so the console is looked at without.
    void start(bool offerRealPlay) {
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(entry().gameFolder);
        setup.gameSetXml = entry().gameSetXml;
        setup.moduleArt = entry().moduleArt;
        setup.storage = storage;
        setup.balance = 100000;
        if (offerRealPlay) {
            setup.userType = platform::host::UserType::PRACTICE;
            setup.showPlayForReal = true;
            setup.casinoInformation = platform::host::ICasinoSettings::Information{
                {"ResponsibleGaming", "https://help.example/play-safe"}};
        }
        sim::roulette::RouletteTableServer::Settings settings;
        settings.seed = 27;
        setup.table = std::make_shared<sim::roulette::RouletteTableServer>(
            std::make_shared<sim::host::MemoryStorage>(), settings);
        host = sim::host::LocalHost::create(std::move(setup));
        host->stage()->setStageSize(GetParam().width, GetParam().height);
        host->stage()->setFullScreenSize(GetParam().width, GetParam().height);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        storage->saveData("roulette", "tutorialdisplayed", "true");
        game = entry().module();
        host->startModule(game);
        run(1000);
    }

    // `ms` of frames at 30 a second, the loop settled after each.
    void run(double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 30) {
            platform::time::Clock::instance().advance(1000.0 / 30);
            host->pumpUntilIdle();
        }
    }

    void turnTo(std::int32_t page) {
        using brx::corvid::games::logicblocks::publishers::PageServerCore;
        Diplomat::publisherByName<PageServerCore>(PageServerCore::PUBLISHER_NAME)->setPageNumber(page);
        run(1000);
    }

    void tap(Point at) {
        platform::display::InputInjector(*router).tap(at);
        run(500);
    }

    void bet(std::string_view id) { tap(sim::player::roulette_felt::spot(entry().gameFolder, id)); }

    static const brx::corvid::games::roulette::felt::FeltRectButton& feltSpot(std::string_view id) {
        static const FeltHitArea::Grid grid = sim::player::roulette_felt::spots(entry().gameFolder);
        for (const auto& group : grid) {
            for (const auto& each : group) {
                if (each.name() == id) {
                    return each;
                }
            }
        }
        throw std::invalid_argument("no felt spot " + std::string(id));
    }

    void tapButton(const DisplayObject& button) {
        const auto bounds = button.getBounds(host->stage().get());
        tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }

    // A stake on red and one on 17: the seed's table lands the ball on red.
    void placeBets() {
        bet("redBlack_red");
        bet("single_17");
    }

    // The bets spun. Ends when the wheel has settled on the number and its marker and highlights have
    // come up.
    void spinAndSettle() {
        test_support::PublicationRecorder settled;
        settled.follow(WheelController::PUBLISHER_NAME, WheelController::SERVICE_SPIN_COMPLETE);
        tapButton(*console().spinButton());
        for (int second = 0; second < 30 && settled.entries.empty(); ++second) {
            run(1000);
        }
        ASSERT_EQ(settled.entries.size(), 1u) << "the wheel never settled";
        run(1000);
    }

    std::unique_ptr<BitmapData> picture() const {
        const auto& stage = *host->stage();
        auto drawn = std::make_unique<BitmapData>(stage.stageWidth(), stage.stageHeight(), false, 0xFFFFFFFF);
        platform::display::NodeDrawer::current().draw(stage, *drawn, platform::display::Matrix(),
                                                      std::nullopt, true);
        return drawn;
    }
    // The screen as drawn now, beside the test program, to be looked at.
    void keepPicture(const std::string& what) const {
        platform::render::PngWriter::write(*picture(), "roulette_" + what + "_" + GetParam().name + ".png");
    }

    Rectangle screen() const { return test_support::area(GetParam()); }
    Rectangle onStage(const DisplayObject& node) const { return node.getBounds(host->stage().get()); }

    static ConsoleController& console() {
        return *Diplomat::publisherByName<ConsoleController>(ConsoleController::PUBLISHER_NAME);
    }
    static WheelController& wheel() {
        return *Diplomat::publisherByName<WheelController>(WheelController::PUBLISHER_NAME);
    }

    std::shared_ptr<sim::host::MemoryStorage> storage = std::make_shared<sim::host::MemoryStorage>();
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<platform::host::IDeviceGame> game;
    std::unique_ptr<platform::display::InputRouter> router;
};

// The layers of the game, which slide aside while a side page shows.
constexpr const char* GAME_LAYERS[] = {"Information", "WheelLayer", "ConsoleLayer", "FeltLayer",
                                       "EventLayer"};

TEST_P(ScreenSizesTest, TheOptionsPageShowsWholeAndApartWithNothingOfTheGameBesideIt) {
    start(true);
    turnTo(-1);
    keepPicture("options");
    const auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(
        StageReference::getLevel("Pages")->getChildByName("Options_tab_01"));
    ASSERT_NE(page, nullptr);
    const auto backdrop = page->getChildByName("OptionsBG");
    ASSERT_NE(backdrop, nullptr);
    const int first = page->getChildIndex(*backdrop) + 1;

    // Each piece the options put on the page over its backdrop lies whole on the screen, apart.
    std::vector<std::pair<std::string, Rectangle>> parts;
    for (int i = first; i < page->numChildren(); ++i) {
        const auto part = page->getChildAt(i);
        if (part->visible()) {
            parts.emplace_back(part->name(), onStage(*part));
        }
    }
    ASSERT_EQ(parts.size(), 6u) << "the heading, the link, the sound switch and three buttons";
    for (std::size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(inside(parts[a].second, screen()))
            << parts[a].first << " at " << describe(parts[a].second);
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(overlap(parts[a].second, parts[b].second))
                << parts[a].first << " " << describe(parts[a].second) << " and " << parts[b].first << " "
                << describe(parts[b].second);
        }
    }

    // The page's own art lies under its backdrop: none of it shows through between the controls.
    const auto shown = picture();
    std::vector<std::shared_ptr<DisplayObject>> own;
    for (int i = 0; i < first - 1; ++i) {
        if (page->getChildAt(i)->visible()) {
            own.push_back(page->getChildAt(i));
            own.back()->setVisible(false);
        }
    }
    const auto without = picture();
    for (const auto& node : own) {
        node->setVisible(true);
    }
    int showing = 0;
    for (int y = 0; y < shown->height(); ++y) {
        for (int x = 0; x < shown->width(); ++x) {
            showing += test_support::channelDistance(shown->getPixel32(x, y), without->getPixel32(x, y)) > 2;
        }
    }
    EXPECT_EQ(showing, 0) << "pixels of the page's own art show through its backdrop";

    for (const char* layer : GAME_LAYERS) {
        test_support::Leaves leaves;
        test_support::shownLeaves(*StageReference::getLevel(layer), host->stage().get(), leaves);
        for (const auto& [name, bounds] : leaves) {
            EXPECT_FALSE(overlap(bounds, screen())) << layer << "/" << name << " at " << describe(bounds);
        }
    }
}

TEST_P(ScreenSizesTest, TheGameShowsNothingOfTheOptionsPageBesideIt) {
    start(true);
    test_support::Leaves leaves;
    test_support::shownLeaves(*StageReference::getLevel("Pages"), host->stage().get(), leaves);
    ASSERT_FALSE(leaves.empty());
    for (const auto& [name, bounds] : leaves) {
        EXPECT_FALSE(overlap(bounds, screen())) << name << " at " << describe(bounds);
    }
}

// The console while the player bets and once a win is shown: every part lies whole on the screen,
// every text inside its plate, and no other part over a text or a button.
TEST_P(ScreenSizesTest, TheConsolesTextsStandInTheirPlatesWithNothingOverThem) {
    start(false);
    const auto container = console().container();
    const auto check = [&](const std::string& moment) {
        SCOPED_TRACE(moment);
        keepPicture("console_" + moment);
        std::vector<std::pair<std::string, Rectangle>> parts;
        for (int i = 0; i < container->numChildren(); ++i) {
            const auto part = container->getChildAt(i);
            if (part->visible()) {
                parts.emplace_back(part->name(), onStage(*part));
                test_support::Leaves leaves;
                test_support::shownLeaves(*part, host->stage().get(), leaves);
                for (const auto& [name, bounds] : leaves) {
                    EXPECT_TRUE(inside(bounds, screen()))
                        << part->name() << "/" << name << " at " << describe(bounds);
                }
            }
        }
        const auto bounds = [&](std::string_view name) {
            for (const auto& [each, at] : parts) {
                if (each == name) {
                    return at;
                }
            }
            ADD_FAILURE() << name << " is not shown";
            return Rectangle{};
        };
        // The texts and what they stand on; the amount texts lie over their plates.
        const std::string amountPlate = moment == "betting" ? "BetBackground" : "WinBackground";
        struct Text {
            std::string name;
            Rectangle box;
            std::string plate;
        };
        std::vector<Text> texts = {{"Balance", bounds("Balance"), "BalanceBackground"},
                                   {"WinText", bounds("WinText"), amountPlate}};
        for (const char* plate : {"BalanceBackground", "WinBackground", "BetBackground"}) {
            if (const auto art =
                    std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName(plate));
                art && art->parent() == container) {
                texts.push_back(
                    {std::string(plate) + "/label", onStage(*art->getChildByName("label")), plate});
            }
        }
        const auto history = console().history();
        for (int i = 0; const auto label = history->getChildByName("History" + std::to_string(i)); ++i) {
            texts.push_back({"History" + std::to_string(i), onStage(*label), "HistoryDisplay"});
        }
        for (const Text& text : texts) {
            ASSERT_GT(text.box.width, 0) << text.name << " is empty";
            const Rectangle plate = text.name.starts_with("History")
                                        ? onStage(*history->getChildByName("Background"))
                                        : bounds(text.plate);
            EXPECT_TRUE(inside(text.box, plate)) << text.name << " " << describe(text.box) << " leaves "
                                                 << text.plate << " " << describe(plate);
            for (const auto& [name, at] : parts) {
                if (name != text.name && name != text.plate && !text.name.starts_with(name + "/")) {
                    EXPECT_FALSE(overlap(text.box, at)) << name << " " << describe(at) << " lies over "
                                                        << text.name << " " << describe(text.box);
                }
            }
        }
        // The buttons stand clear of every other part.
        for (const auto& [button, at] : parts) {
            if (button.ends_with("Button")) {
                for (const auto& [name, other] : parts) {
                    EXPECT_TRUE(name == button || !overlap(at, other))
                        << name << " " << describe(other) << " lies over " << button << " " << describe(at);
                }
            }
        }
        // Each shown button and plate reads its word of the string table, whole inside its art.
        const std::pair<const char*, const char*> words[] = {
            {"SpinButton", "Spin"},           {"ClearButton", "Clear Bets"}, {"RebetButton", "Rebet"},
            {"BalanceBackground", "Balance"}, {"BetBackground", "Bet"},      {"WinBackground", "Win"}};
        for (const auto& [part, word] : words) {
            auto art = container->getChildByName(part);
            if (!art) {
                continue;
            }
            if (const auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(art)) {
                art = button->upState();
            }
            const auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(art);
            ASSERT_NE(clip, nullptr) << part;
            const auto label =
                std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName("label"));
            ASSERT_NE(label, nullptr) << part;
            EXPECT_EQ(label->text(), word) << part;
            EXPECT_TRUE(inside(label->getBounds(clip.get()), clip->getBounds(clip.get())))
                << part << "'s label " << describe(label->getBounds(clip.get())) << " leaves it "
                << describe(clip->getBounds(clip.get()));
        }
    };
    placeBets();
    run(1000);
    ASSERT_NE(console().spinButton()->parent(), nullptr);
    check("betting");
    spinAndSettle();
    // The wheel fades out, the win pile fades in and the Rebet button comes.
    run(10000);
    ASSERT_NE(container->getChildByName("WinChipPile"), nullptr) << "the spin paid nothing";
    ASSERT_NE(console().rebetButton()->parent(), nullptr);
    check("won");
}

// The miniature felt beside the wheel lies whole on the screen; once the ball has settled, the
// winning number's spot is lit where a player sees it and the win marker stands on it.
TEST_P(ScreenSizesTest, TheWheelsMiniatureFeltShowsTheWinningNumberLitAndMarked) {
    start(false);
    placeBets();
    spinAndSettle();
    keepPicture("wheel");
    const auto& felt = *wheel().displayFelt();
    for (const Point corner : {Point{0, 0}, Point{800, 0}, Point{0, 480}, Point{800, 480}}) {
        const Point at = felt.localToGlobal(corner);
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= GetParam().width && at.y <= GetParam().height)
            << "the felt's corner " << corner.x << "," << corner.y << " shows at " << at.x << "," << at.y;
    }
    const auto* path = wheel().currentPath();
    ASSERT_NE(path, nullptr);
    const auto& spot = feltSpot("single_" + std::to_string(path->landId()));
    const Point topLeft = felt.localToGlobal({spot.rect.left, spot.rect.top});
    const Point bottomRight =
        felt.localToGlobal({spot.rect.left + spot.rect.width, spot.rect.top + spot.rect.height});
    // The miniature is turned a quarter: the spot's box on the screen.
    const Rectangle box{std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                        std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)};

    // What a node adds to the spot's box: the pixels it changes there, and their bounds.
    struct Drawn {
        int pixels = 0;
        int changed = 0;
        Rectangle bounds;
    };
    const auto drawnOnSpot = [&](DisplayObject& node) {
        const auto shown = picture();
        node.setVisible(false);
        const auto hidden = picture();
        node.setVisible(true);
        Drawn drawn;
        double left = box.right(), top = box.bottom(), right = box.x, bottom = box.y;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
                ++drawn.pixels;
                if (test_support::channelDistance(shown->getPixel32(x, y), hidden->getPixel32(x, y)) > 12) {
                    ++drawn.changed;
                    left = std::min<double>(left, x);
                    top = std::min<double>(top, y);
                    right = std::max<double>(right, x + 1);
                    bottom = std::max<double>(bottom, y + 1);
                }
            }
        }
        drawn.bounds = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
        return drawn;
    };

    const auto& highlight = wheel().highlights(2).at(static_cast<std::size_t>(path->landId()));
    ASSERT_TRUE(highlight->visible());
    // Lit at a quarter in the overlay blend, the spot brightens over most of its box.
    const Drawn lit = drawnOnSpot(*highlight);
    EXPECT_GT(lit.changed, lit.pixels / 2) << "the highlight of " << path->landId() << " lights " << lit.changed
                                           << " of " << lit.pixels << " pixels of its spot " << describe(box);

    const auto& dauber = *wheel().dauber();
    ASSERT_NE(dauber.parent(), nullptr);
    const Rectangle marker = onStage(dauber);
    const Point middle{marker.x + marker.width / 2, marker.y + marker.height / 2};
    EXPECT_TRUE(middle.x > box.x && middle.x < box.x + box.width && middle.y > box.y &&
                middle.y < box.y + box.height)
        << "the marker " << describe(marker) << " is not on " << path->landId() << " " << describe(box);
    EXPECT_GE(std::min(marker.width, marker.height), std::min(box.width, box.height) / 2)
        << "the marker " << describe(marker) << " is lost on its number's spot " << describe(box);
    // What the marker draws, not only its box, covers a good part of the spot: across most of the
    // spot's narrow side, and over a third of its pixels.
    const Drawn marked = drawnOnSpot(*wheel().dauber());
    EXPECT_GE(std::min(marked.bounds.width, marked.bounds.height), std::min(box.width, box.height) * 0.75)
        << "the marker draws " << describe(marked.bounds) << " on " << path->landId() << "'s spot " << describe(box);
    EXPECT_GT(marked.changed, marked.pixels / 3)
        << "the marker changes " << marked.changed << " of " << marked.pixels << " pixels of its spot";
}

// Where the screen shows more than the felt (below it at 1280 x 800 and 1024 x 768, beside it at
// 1920 x 1080), the table goes on: the felt's outermost pixels have the colour of the screen just
// beyond them. The console, which lies over the bottom, is hidden for the look.
TEST_P(ScreenSizesTest, TheTableGoesOnBeyondTheFeltWithoutASeam) {
    start(false);
    StageReference::getLevel("ConsoleLayer")->setVisible(false);
    const auto shown = picture();
    StageReference::getLevel("ConsoleLayer")->setVisible(true);
    const Rectangle felt = onStage(*StageReference::getLevel("FeltLayer")->getChildAt(0));
    int compared = 0;
    const auto expectSame = [&](Point inside, Point beyond) {
        ++compared;
        const std::uint32_t in = shown->getPixel32(static_cast<int>(inside.x), static_cast<int>(inside.y));
        const std::uint32_t out = shown->getPixel32(static_cast<int>(beyond.x), static_cast<int>(beyond.y));
        EXPECT_LE(test_support::channelDistance(in, out), 3)
            << "a seam between the felt at " << inside.x << "," << inside.y << " and the screen at " << beyond.x
            << "," << beyond.y << " (felt " << describe(felt) << ")";
    };
    const double width = GetParam().width;
    const double height = GetParam().height;
    for (double x = felt.x + 2; x < felt.right() - 2; x += felt.width / 16) {
        if (felt.bottom() + 2 < height) {
            expectSame({x, felt.bottom() - 2}, {x, felt.bottom() + 2});
            expectSame({x, felt.bottom() - 2}, {x, height - 1});
        }
    }
    for (double y = felt.y + 2; y < std::min(felt.bottom(), height) - 2; y += felt.height / 16) {
        if (felt.x >= 2) {
            expectSame({felt.x + 1, y}, {felt.x - 2, y});
        }
        if (felt.right() + 2 <= width) {
            expectSame({felt.right() - 1, y}, {felt.right() + 1, y});
        }
    }
    // At 800 x 480 the felt fills the screen: nothing lies beyond it.
    EXPECT_EQ(compared == 0, felt.width >= width && felt.height >= height) << describe(felt);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizesTest, ::testing::ValuesIn(test_support::HANDSET_SCREENS),
                         [](const auto& info) { return test_support::screenName(info.param); });

}  // namespace
}  // namespace roulette_test
