#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModuleStack.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/time/Clock.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::roulette::chips::ChipController;
using platform::display::Point;

// The module with its own felt input and chip controller, the console and the wheel stood in for,
// played by taps on its 800 x 480 stage (the felt at scale 0.5, one felt unit a stage pixel).
class FeltRoadTest : public ModuleStack {
protected:
    void play() {
        // On a first visit the tutorial lies over the felt until closed.
        storage->saveData("roulette", "tutorialdisplayed", "true");
        make();
        host->startModule(game);
        host->pumpUntilIdle();
        // The console and, until the module has its own, the wheel are stood in for.
        for (const auto& [name, services] :
             {std::pair{Logic::CONSOLE_CONTROLLER,
                        std::vector<std::string>{"READY", "CHIP_SIZES_VALIDATED", "CONSOLE_CLEAR",
                                                 "CONSOLE_SPIN", "CONSOLE_REBET", "CHIP_SELECTOR_CHANGE"}},
              std::pair{Logic::WHEEL_CONTROLLER,
                        std::vector<std::string>{"READY", "SPIN_COMPLETE", "TRANSITION_IN_COMPLETE",
                                                 "TRANSITION_OUT_COMPLETE"}}}) {
            if (!Diplomat::isPublisher(name)) {
                standIns.push_back(StandInPublisher::registered(name, services));
                standIns.back()->publish("READY");
            }
        }
        host->pumpUntilIdle();
        chips = Diplomat::publisherByName<ChipController>(ChipController::PUBLISHER_NAME);
        router = std::make_unique<platform::display::InputRouter>(*host->stage());
        input = std::make_unique<platform::display::InputInjector>(*router);
    }

    void TearDown() override {
        input.reset();
        router.reset();
        ModuleStack::TearDown();
    }

    static void frames(double ms) { platform::time::Clock::instance().advance(ms); }

    brx::corvid::games::roulette::rendering::IChipPile& pile(int group, int spot) {
        return chips->feltCanvas()->chipPileGroup().pile(group, spot);
    }

    std::uint32_t feltAt(int group, int spot) {
        auto& one = pile(group, spot);
        return chips->feltCanvas()->buffer()->getPixel32(static_cast<int>(one.x()),
                                                         static_cast<int>(one.y()));
    }

    std::vector<std::shared_ptr<StandInPublisher>> standIns;
    std::shared_ptr<ChipController> chips;
    std::unique_ptr<platform::display::InputRouter> router;
    std::unique_ptr<platform::display::InputInjector> input;
};

// Number 17's rect is x 356.1, y 104.5, 40 x 60 felt units; its pile stands at (376.1, 134.5).
TEST_F(FeltRoadTest, ATapOnTheFeltShowsAPileAtItsAnchorAndAHeldPressClearsIt) {
    play();
    ASSERT_NE(chips, nullptr);
    const auto felt = feltAt(2, 17);
    input->tap({376, 137});
    frames(300);
    EXPECT_GT(pile(2, 17).chipValue(), 0);
    EXPECT_EQ(pile(2, 17).x(), 2 * 376.1 + 5);
    EXPECT_NE(feltAt(2, 17), felt) << "the pile drawn at its anchor";
    input->longPress({376, 137}, 800);
    frames(500);
    EXPECT_EQ(pile(2, 17).chipValue(), 0);
    EXPECT_EQ(feltAt(2, 17), felt) << "the felt as it was";
}

}  // namespace
}  // namespace roulette_test
