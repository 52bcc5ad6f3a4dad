/*
 * Runs the whole module on a local host to check two things laid over the game: the tutorial
 * picture of a first start and the button that offers a practice player real play. Tests that need
 * another configuration rewrite the served file before the module starts. The promotion tests then
 * place a console container by hand, report the controllers ready and move the clock to chosen
 * moments of the button's cycle. Failures in loading or layout surface as errors thrown from a
 * host turn, so those tests pump turn by turn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ModuleStack.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "games/roulette/service/RealPlayerPromotionAgent.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"
#include "support/ErrorText.hpp"
#include "support/PublicationRecorder.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::console::TutorialDisplay;
using brx::corvid::games::roulette::service::RealPlayerPromotionAgent;
using ::testing::HasSubstr;

// The shipped configuration with one text replaced, in the game folder the host serves.
class EditedConfigStack : public ModuleStack {
protected:
    // Replaces the first occurrence only and has to run before the module starts, since it changes
    // the file and not a loaded configuration. The ASSERT leaves this helper but not the calling
    // test, which goes on after the failure is recorded.
    void editConfig(const std::string& from, const std::string& to) {
        const auto path = files.path() / "roulette" / "zerowheel_config.xml";
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string config = text.str();
        const auto at = config.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        config.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the new text is written out
        // before the caller goes on.
        std::ofstream(path) << config;
    }
};

using TutorialTest = EditedConfigStack;

TEST_F(TutorialTest, TheFirstStartShowsItUntilClosedAndStoresThatItWasSeen) {
    make();
    test_support::PublicationRecorder notices;
    // Followed before the module starts, because SHOW is published during the start.
    notices.follow(TutorialDisplay::PUBLISHER_NAME,
                   {TutorialDisplay::SERVICE_SHOW, TutorialDisplay::SERVICE_HIDE});
    startModule();
    host->pumpUntilIdle();
    EXPECT_EQ(notices.entries, std::vector<std::string>{"TUTORIAL_DISPLAY/SHOW"});
    const auto& tutorial =
        dynamic_cast<TutorialDisplay&>(*Diplomat::publisherByName(TutorialDisplay::PUBLISHER_NAME));
    const auto layer = StageReference::getLevel("Information");
    ASSERT_NE(tutorial.picture(), nullptr);
    EXPECT_EQ(tutorial.picture()->parent(), layer);
    EXPECT_EQ(tutorial.picture()->name(), "RouletteTutorial");
    // On 800 x 480 the 1280 x 800 picture is centred, 240 left and 160 up, and so is the close button
    // placed at (1000, 180); the picture is larger than the screen, so the layer is not scaled.
    EXPECT_DOUBLE_EQ(tutorial.picture()->x(), -240);
    // (480 - 800) / 2 is -160; the button moves by the same offsets, 1000 - 240 = 760 and 180 -
    // 160 = 20.
    EXPECT_DOUBLE_EQ(tutorial.picture()->y(), -160);
    EXPECT_DOUBLE_EQ(tutorial.closeButton()->x(), 760);
    EXPECT_DOUBLE_EQ(tutorial.closeButton()->y(), 20);
    EXPECT_DOUBLE_EQ(layer->scaleX(), 1);
    // The last child is drawn on top, so the picture cannot cover the button or take its clicks.
    EXPECT_EQ(layer->getChildIndex(*tutorial.closeButton()), layer->numChildren() - 1);

    // Keeps the button alive past the close, so that its missing parent can still be checked
    // below.
    const auto close = tutorial.closeButton();
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    close->dispatchEvent(click);
    EXPECT_EQ(storage->loadData("roulette", "tutorialdisplayed"), "true");
    EXPECT_EQ(notices.entries, (std::vector<std::string>{"TUTORIAL_DISPLAY/SHOW", "TUTORIAL_DISPLAY/HIDE"}));
    EXPECT_EQ(tutorial.picture(), nullptr);
    EXPECT_EQ(close->parent(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(TutorialTest, AClassNoFetchedPackageDefinesIsAnErrorNamingIt) {
    editConfig("asset=\"RouletteTutorial\"", "asset=\"NoSuchTutorial\"");
    make();
    startModule();
    std::string error;
    // Pumps one turn at a time and stops at the first error, so the text checked is that of the
    // first failure; eight turns without one leave it empty and the expectation fails.
    for (int turn = 0; turn < 8 && error.empty(); ++turn) {
        error = test_support::errorText([&] { host->pump(); });
    }
    EXPECT_THAT(error, HasSubstr("NoSuchTutorial"));
    EXPECT_EQ(StageReference::getLevel("Information")->numChildren(), 0);
    // The remaining turns must run without throwing again.
    host->pumpUntilIdle();
}

// A practice player with play for real offered; the console's container with its balance field stands
// in the console layer before the round logic's components are ready.
class PromotionTest : public EditedConfigStack {
protected:
    // Leaves the turns after the controllers are ready to the test, so that an error thrown there
    // can be caught. With withConsole false the container is still added, but under a name the
    // promotion does not look for.
    void start(bool offered = true, bool withConsole = true) {
        sim::host::LocalHostSetup setup;
        setup.showPlayForReal = offered;
        setup.userType = platform::host::UserType::PRACTICE;
        // Marks the tutorial as seen, so that it does not appear over the console in these tests.
        storage->saveData("roulette", "tutorialdisplayed", "true");
        make(setup);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        host->startModule(game);
        host->pump();
        auto container = platform::display::Sprite::create();
        container->setName(withConsole ? "Console" : "Elsewhere");
        balance = platform::display::Shape::create();
        balance->setName("BalanceBackground");
        balance->graphics().beginFill(0x203040, 1);
        balance->graphics().drawRect(0, 0, 150, 30);
        balance->graphics().endFill();
        balance->setX(20);
        balance->setY(430);
        container->addChild(balance);
        StageReference::getLevel("ConsoleLayer")->addChild(container);
        controllers = Controllers::registered();
        controllers.ready();
    }
    // The router was built on the host's stage, so it goes before the base class takes the host
    // down.
    void TearDown() override {
        router.reset();
        ModuleStack::TearDown();
    }
    const RealPlayerPromotionAgent& agent() const {
        return dynamic_cast<const RealPlayerPromotionAgent&>(
            *Diplomat::publisherByName(RealPlayerPromotionAgent::PUBLISHER_NAME));
    }
    // Valid only while the agent has a button; without an offer button() is null.
    std::shared_ptr<platform::display::MovieClip> clip() const { return agent().button()->target(); }
    static void advance(double ms) { platform::time::Clock::instance().advance(ms); }
    // Compares position and size exactly, so the button must end on the balance field and also be
    // fitted to its 150 x 30 units.
    bool coversTheBalance() const {
        const auto& art = *clip();
        return art.x() == balance->x() && art.y() == balance->y() && art.width() == balance->width() &&
               art.height() == balance->height();
    }

    std::unique_ptr<platform::display::InputRouter> router;
    std::shared_ptr<platform::display::Shape> balance;
};

TEST_F(PromotionTest, TheButtonSlidesOverTheBalanceInItsShowAndPauseCycle) {
    start();
    host->pumpUntilIdle();
    ASSERT_NE(agent().button(), nullptr);
    EXPECT_EQ(clip()->parent()->name(), "Console");
    // The balance field is child 0, so index 1 puts the button directly above it.
    EXPECT_EQ(clip()->parent()->getChildIndex(*clip()), 1);
    // The shipped section slides from the right over 500 ms, shows for 6 s and pauses for 12 s.
    EXPECT_DOUBLE_EQ(clip()->x(), balance->x() + balance->width());
    // The slide runs from x 20 + 150 = 170 to the field's own x of 20.
    advance(500);
    EXPECT_TRUE(coversTheBalance());
    EXPECT_EQ(clip()->currentLabel(), "Active");
    EXPECT_EQ(clip()->getChildByName("txt_RealMoney") != nullptr, true);
    // Counted from the start of the slide in, this is 6000 ms: the slide out begins here and the
    // label stays Active until it ends at 6500. The next slide in begins at 18000 and ends at
    // 18500.
    advance(5500);
    EXPECT_EQ(clip()->currentLabel(), "Active");
    advance(500);
    EXPECT_EQ(clip()->currentLabel(), "Hidden");
    EXPECT_DOUBLE_EQ(clip()->x(), balance->x() + balance->width());
    advance(11500);
    EXPECT_EQ(clip()->currentLabel(), "Active");
    advance(500);
    EXPECT_TRUE(coversTheBalance());
}

TEST_F(PromotionTest, WithoutATransitionItComesFromBelow) {
    editConfig("transition=\"right\" ", "");
    start();
    host->pumpUntilIdle();
    // Only the vertical position differs at the start: y is 430 + 30 = 460 and x is already 20.
    EXPECT_DOUBLE_EQ(clip()->x(), balance->x());
    EXPECT_DOUBLE_EQ(clip()->y(), balance->y() + balance->height());
    advance(500);
    EXPECT_TRUE(coversTheBalance());
}

TEST_F(PromotionTest, ATouchWhileItSlidesOutStillAsksTheHostToSwitchToRealPlay) {
    start();
    host->pumpUntilIdle();
    // 200 ms into the slide out, which runs from 6000 to 6500 ms.
    advance(6200);
    ASSERT_EQ(clip()->currentLabel(), "Active");
    // Taken after the clock has moved, because the tap must hit the button where it is now.
    const auto at = clip()->localToGlobal({5, 5});
    platform::display::InputInjector(*router).tap(at);
    host->pumpUntilIdle();
    EXPECT_EQ(host->log().entriesStartingWith("module DEVICEGAME_MODULE_PRACTICE_TO_REAL").size(), 1u);
}

TEST_F(PromotionTest, NothingShowsWhenTheHostDoesNotOfferRealPlay) {
    start(false);
    host->pumpUntilIdle();
    EXPECT_EQ(agent().button(), nullptr);
    EXPECT_EQ(agent().cycle(), nullptr);
}

TEST_F(PromotionTest, AConsoleWithoutItsContainerIsAnErrorNamingIt) {
    start(true, false);
    std::string error;
    for (int turn = 0; turn < 8 && error.empty(); ++turn) {
        error = test_support::errorText([&] { host->pump(); });
    }
    EXPECT_THAT(error, HasSubstr("[Console]"));
    EXPECT_EQ(agent().button(), nullptr);
    host->pumpUntilIdle();
}

}  // namespace
}  // namespace roulette_test
