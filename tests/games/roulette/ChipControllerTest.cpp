#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeltFixture.hpp"
#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/logic/BetLayout.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"
#include "games/roulette/pooling/PoolManager.hpp"
#include "games/roulette/transportdata/BetData.hpp"
#include "games/roulette/transportdata/FeltControllerData.hpp"
#include "games/roulette/transportdata/ToastData.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/StandInPublisher.hpp"
#include "support/TempFolder.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::assets::AssetManager;
using brx::corvid::games::roulette::chips::ChipController;
using brx::corvid::games::roulette::config::BetConfig;
using brx::corvid::games::roulette::logic::BetLayout;
using brx::corvid::games::roulette::logic::GameState;
using brx::corvid::games::roulette::multitouch::GestureSprite;
using brx::corvid::games::roulette::pooling::PoolManager;
using brx::corvid::games::roulette::transportdata::BetData;
using brx::corvid::games::roulette::transportdata::FeltControllerData;
using brx::corvid::games::roulette::transportdata::ToastData;
using platform::time::Clock;
using test_support::StandInPublisher;

// All chips share this colour, so a felt pixel tells that a chip is drawn there but not which
// value it has.
constexpr std::uint32_t CHIP_COLOUR = 0xFFC02020;

// The chip controller on an 800 x 480 stage with the felt layer over the event layer, the module's art
// holding chips of 100, 500 and 1000 (56 x 56) and the felt base, the pools made, and a stand-in for
// the round logic. Its own publications and the host's sounds are logged.
class ChipControllerTest : public ::testing::Test {
protected:
    ChipControllerTest() {
        ModuleTeardown::startAfresh();
        ModuleTeardown::resetTime();
        Clock::instance().setFrameRate(100);
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        host = sim::host::LocalHost::create({});
        host->stage()->setStageSize(800, 480);
        platform::render::PngWriter::write(BitmapData(56, 56, true, CHIP_COLOUR), folder.path() / "chip.png");
        std::string art = R"(<artPackage format="1" name="zerowheel"><bitmap id="chip" file="chip.png"/>)";
        // The chips differ in export name but use the same picture file.
        for (const char* chip : {"Chip_100", "Chip_500", "Chip_1000"}) {
            art += std::string(R"(<bitmap id=")") + chip + R"(" export=")" + chip + R"(" file="chip.png"/>)";
        }
        art += R"(<bitmap id="wheelBase_bmp" export="wheelBase_bmp" file="chip.png"/>)";
        art += R"(<sprite id="feltBase" export="feltBase"/></artPackage>)";
        // The art is loaded into the host before AssetManager is initialised below.
        host->localServer().localApplicationDomain().load(
            platform::art::PackageReader::readText(art, folder.path()));
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        StageReference::setStage(host->gameStage());
        AssetManager::instance().init();
        PoolManager::instance().createPools();
        auto events = platform::display::Sprite::create();
        events->setName("EventLayer");
        // Added before the felt layer, so the felt lies above it.
        StageReference::addChild(events);
        felt = GestureSprite::create();
        felt->setName("FeltLayer");
        StageReference::addChild(felt);
        logic = StandInPublisher::registered("PUBLISHER_ROULETTE_LOGIC", {"LAYERS", "CONFIG_CHIP_PILES"});
        logic->addTyped<std::int32_t>("CHANGE_STATE");
        logic->addTyped<BetData>("ANIMATE_BET_CHIP");
        logic->addTyped<ToastData>("SHOW_TOAST_MESSAGE");
        logic->addTyped<bool>("CLEAR_FELT");
        logic->addTyped<FeltControllerData>("CLEAR_CHIP_PILE");
        logic->addTyped<BetLayout>("DRAW_CHIP_COLLECTION");
        logic->addTyped<std::int32_t>("START_WIN_ANIMATION");
        // Recording starts before the controller exists; otherwise its READY, which the first test
        // expects, could be missed.
        heard.follow(ChipController::PUBLISHER_NAME, {"READY", "WIN_ANIMATION_COMPLETE"});
        controller = std::make_shared<ChipController>();
        Broker::instance().registerPublisher(controller);
        // The pile positions are sent before LAYERS, and the start state comes last, once the
        // controller has both.
        logic->publish("CONFIG_CHIP_PILES", std::vector<platform::xml::Node>{
                                                platform::xml::Document::parse(chipPileConfig()).root()});
        logic->publish("LAYERS");
        logic->publish("CHANGE_STATE", GameState::START_STATE);
    }

    ~ChipControllerTest() override {
        ModuleTeardown::startAfresh();
        // The teardown test disposes of the pools itself, so they may already be gone.
        if (PoolManager::exists()) {
            PoolManager::dispose();
        }
        AssetManager::dispose();
        BetConfig::dispose();
        host.reset();
        ModuleTeardown::resetTime();
        // The drawer is installed for the whole process and would otherwise stay in place for
        // later tests.
        platform::display::NodeDrawer::install(nullptr);
    }

    // Frames pass; the felt is rendered on each.
    void frames(double ms) { Clock::instance().advance(ms); }

    // Publishing makes the controller act within this call; the flight itself needs frames to
    // pass.
    void bet(int group, int spot, std::int32_t amount, std::string message = "$5.00") {
        logic->publish("ANIMATE_BET_CHIP", BetData{group, spot, amount, 500, std::move(message)});
    }

    brx::corvid::games::roulette::rendering::IChipPile& pile(int group, int spot) {
        return controller->feltCanvas()->chipPileGroup().pile(group, spot);
    }

    // The felt bitmap at a pile's anchor.
    std::uint32_t feltAt(int group, int spot) {
        auto& one = pile(group, spot);
        // Anchors may lie between pixels, and the casts drop the fraction.
        return controller->feltCanvas()->buffer()->getPixel32(static_cast<int>(one.x()),
                                                              static_cast<int>(one.y()));
    }

    std::size_t chipsOnTheAnimationLayer() const {
        std::size_t count = 0;
        for (const auto& child : controller->animationLayer()->children()) {
            // The bubble shares this layer with the flying chips and is left out of the count.
            count += child != controller->toolTip() ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> sounds() const { return host->log().entriesStartingWith("sounds.play"); }

    test_support::TempFolder folder;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<GestureSprite> felt;
    std::shared_ptr<StandInPublisher> logic;
    std::shared_ptr<ChipController> controller;
    test_support::PublicationRecorder heard;
};

TEST_F(ChipControllerTest, ABetChipDropsOntoItsPileAndTheFeltShowsItWhenItLands) {
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"PUBLISHER_CHIP_CONTROLLER/READY"}));
    // Taken before the bet, as the colour of the bare felt to compare with.
    const auto before = feltAt(2, 17);
    bet(2, 17, 500);
    ASSERT_EQ(chipsOnTheAnimationLayer(), 1u);
    const auto flying = controller->animationLayer()->children().front();
    EXPECT_EQ(flying->scaleX(), 2.5);
    EXPECT_EQ(controller->animationLayer()->children().back(), controller->toolTip())
        << "the bubble stays on top";
    EXPECT_EQ(pile(2, 17).chipValue(), 0) << "not landed yet";
    // A chip in flight is already counted as enqueued and moves to chipValue on landing, so the
    // two must not be confused when reading a pile.
    EXPECT_EQ(pile(2, 17).enqueuedValue(), 500);
    // At 100 ms the chip is still in the air and the felt unchanged; by 250 ms it has landed and
    // been drawn.
    frames(100);
    EXPECT_EQ(feltAt(2, 17), before);
    frames(150);
    EXPECT_EQ(pile(2, 17).chipValue(), 500);
    EXPECT_EQ(feltAt(2, 17), CHIP_COLOUR) << "the pile drawn into the felt";
    EXPECT_EQ(chipsOnTheAnimationLayer(), 0u) << "the landed chip's picture collected";
    EXPECT_EQ(sounds().size(), 1u);
    // Both the picture and the animation have gone back to their pools.
    EXPECT_EQ(PoolManager::instance().bitmapPool()->usageCount(), 0);
    EXPECT_EQ(PoolManager::instance().animationPool()->usageCount(), 0);
}

TEST_F(ChipControllerTest, TheBubbleShowsTheNewTotalOrTheRefusalAndFades) {
    bet(2, 17, 500, "$5.00 on 17");
    EXPECT_EQ(controller->toolTip()->label(), "$5.00 on 17");
    EXPECT_EQ(controller->toolTip()->x(), pile(2, 17).x());
    EXPECT_EQ(controller->toolTip()->y(), pile(2, 17).y() - 50);
    frames(300);
    logic->publish("SHOW_TOAST_MESSAGE", ToastData{0, 0, "Maximum bet reached"});
    EXPECT_EQ(controller->toolTip()->label(), "Maximum bet reached");
    // The new message replaces the old one at full opacity.
    EXPECT_EQ(controller->toolTip()->alpha(), 1);
    EXPECT_EQ(chipsOnTheAnimationLayer(), 0u) << "a refusal moves no chip";
    // After 6100 ms the bubble has left the display tree and is not merely transparent.
    frames(5000 + 1100);
    EXPECT_EQ(controller->toolTip()->parent(), nullptr) << "faded and taken off";
}

TEST_F(ChipControllerTest, AClearedPileBurstsAndIsRedrawnEmpty) {
    const auto before = feltAt(2, 17);
    bet(2, 17, 1000);
    frames(300);
    logic->publish("CLEAR_CHIP_PILE", FeltControllerData{2, 17});
    // The value drops within the publication itself, while the picture on the felt is checked
    // after the next frames.
    EXPECT_EQ(pile(2, 17).chipValue(), 0);
    ASSERT_EQ(chipsOnTheAnimationLayer(), 1u) << "the top chip bursting";
    // At 100 frames a second this is two frames.
    frames(20);
    EXPECT_EQ(feltAt(2, 17), before) << "the column redrawn empty";
    frames(400);
    // The burst has reached its final scale and alpha, yet is still a child of the layer at this
    // point, where it can be read.
    const auto burst = controller->animationLayer()->children().front();
    EXPECT_EQ(burst->alpha(), 0);
    EXPECT_EQ(burst->scaleX(), 4);
    // One sound for the bet and one for the clear.
    EXPECT_EQ(sounds().size(), 2u);
}

TEST_F(ChipControllerTest, ClearingAPileWhoseChipsAreAllInFlightBurstsTheChipFlyingToIt) {
    bet(2, 17, 500);
    logic->publish("CLEAR_CHIP_PILE", FeltControllerData{2, 17});
    // The flight is not cancelled: the chip flies on while a second picture bursts, so the landing
    // has to notice that its pile was cleared.
    EXPECT_EQ(chipsOnTheAnimationLayer(), 2u) << "the flying chip and its burst";
    frames(500);
    EXPECT_EQ(pile(2, 17).chipValue(), 0) << "the chip in flight lands nothing";
    frames(20);
    // Both animations, flight and burst, have been returned after two more frames.
    EXPECT_EQ(PoolManager::instance().animationPool()->usageCount(), 0);
}

TEST_F(ChipControllerTest, ClearsAndRebetsRedrawTheFelt) {
    const auto before = feltAt(0, 0);
    bet(0, 0, 500);
    frames(300);
    logic->publish("CLEAR_FELT", true);
    // Read without letting a frame pass: clearing the whole felt redraws it at once, and so does
    // drawing a layout below.
    EXPECT_EQ(feltAt(0, 0), before);
    EXPECT_EQ(pile(0, 0).chipValue(), 0);
    BetLayout layout{brx::corvid::games::roulette::logic::emptyStakes()};
    layout.betLayout[0][0] = 1500;
    layout.betLayout[2][36] = 100;
    const auto soundsBefore = sounds().size();
    logic->publish("DRAW_CHIP_COLLECTION", layout);
    EXPECT_EQ(feltAt(0, 0), CHIP_COLOUR);
    EXPECT_EQ(feltAt(2, 36), CHIP_COLOUR);
    // A drawn layout puts the full stake on the pile directly, with no flight and nothing
    // enqueued.
    EXPECT_EQ(pile(0, 0).chipValue(), 1500);
    EXPECT_EQ(sounds().size(), soundsBefore + 1) << "one chip sound for the whole layout";
}

TEST_F(ChipControllerTest, TheWinMarkerClearsTheFeltAndClosesTheRound) {
    bet(2, 17, 500);
    frames(300);
    // The win arrives through the same states as in a round, spin and then win, before the marker
    // is started.
    logic->publish("CHANGE_STATE", GameState::SPIN_STATE);
    logic->publish("CHANGE_STATE", GameState::WIN_STATE);
    logic->publish("START_WIN_ANIMATION", std::int32_t{17});
    const auto& marker = controller->dauber();
    ASSERT_NE(marker->parent(), nullptr);
    // In group 2 the spot index is the number itself, so a win on 17 centres the marker over pile
    // (2, 17).
    EXPECT_DOUBLE_EQ(marker->x() + marker->width() / 2, pile(2, 17).x());
    frames(1500);
    EXPECT_EQ(pile(2, 17).chipValue(), 0) << "every chip gone while the marker stays";
    EXPECT_NE(marker->parent(), nullptr);
    // Just READY so far: the end of the animation is not announced while the marker is showing.
    EXPECT_EQ(heard.entries.size(), 1u);
    // At 2500 ms in all, the marker is gone and the completion has been published.
    frames(1000);
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_EQ(heard.entries.back(), "PUBLISHER_CHIP_CONTROLLER/WIN_ANIMATION_COMPLETE");
}

TEST_F(ChipControllerTest, ATeardownDuringAFlightReturnsEverythingAndThePoolsReset) {
    bet(2, 17, 500);
    bet(3, 4, 500);
    frames(100);
    // Killed tweens send no completion, so the usual return on landing can't happen. Disposing of
    // the broker must therefore make the controller give back the pictures and animations of both
    // flights.
    platform::tween::TweenEngine::instance().killAll();
    Broker::instance().dispose();
    EXPECT_EQ(PoolManager::instance().bitmapPool()->usageCount(), 0);
    EXPECT_EQ(PoolManager::instance().animationPool()->usageCount(), 0);
    // With nothing still lent out, the pools can be disposed of without an exception.
    EXPECT_NO_THROW(PoolManager::dispose());
}

TEST_F(ChipControllerTest, ABubbleNearTheFeltsEdgeMovesInwardsAndKeepsItsHeight) {
    bet(2, 0, 500, "A long refusal near the felt's left edge");
    // The plate is the text width plus 10, and x is its centre. A plate that would stick out on
    // the left is moved until its edge is at 0, which puts x at half its width; y stays 50 above
    // the pile.
    const double plate = controller->toolTip()->textBounds().width + 10;
    EXPECT_DOUBLE_EQ(controller->toolTip()->x(), plate / 2) << "the plate starts at the felt's left edge";
    EXPECT_DOUBLE_EQ(controller->toolTip()->y(), pile(2, 0).y() - 50);
    logic->publish("SHOW_TOAST_MESSAGE", ToastData{1, 5, "A long refusal near the felt's right edge"});
    const double right = controller->toolTip()->textBounds().width + 10;
    // The right-hand bound is 1600, measured in the felt's own coordinates and not by the 800 wide
    // stage.
    EXPECT_LE(controller->toolTip()->x() + right / 2, 1600);
}

// Smoothing goes off when zooming in starts and is back once zooming out is complete. The events
// are dispatched on the felt layer, where the controller picks them up.
TEST_F(ChipControllerTest, TheFeltIsDrawnUnsmoothedWhileItZoomsIn) {
    EXPECT_TRUE(controller->feltCanvas()->smoothing());
    brx::corvid::games::roulette::multitouch::GestureSpriteEvent zoomIn(
        brx::corvid::games::roulette::multitouch::GestureSpriteEvent::ZOOM_IN_START);
    felt->dispatchEvent(zoomIn);
    EXPECT_FALSE(controller->feltCanvas()->smoothing());
    brx::corvid::games::roulette::multitouch::GestureSpriteEvent zoomedOut(
        brx::corvid::games::roulette::multitouch::GestureSpriteEvent::ZOOM_OUT_COMPLETE);
    felt->dispatchEvent(zoomedOut);
    EXPECT_TRUE(controller->feltCanvas()->smoothing());
}

}  // namespace
}  // namespace roulette_test
