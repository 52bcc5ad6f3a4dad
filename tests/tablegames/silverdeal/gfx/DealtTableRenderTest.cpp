#include <gtest/gtest.h>

#include <memory>

#include "TableFixture.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/render/FontconfigLeaks.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "support/GoldenImage.hpp"
#include "tablegames/silverdeal/gfx/ChipGfx.hpp"
#include "tablegames/silverdeal/gfx/ChipSelectorGfx.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace silverdeal_gfx_test {
namespace {

using brx::corvid::tablegames::silverdeal::gfx::ChipGfx;
using brx::corvid::tablegames::silverdeal::gfx::ChipSelectorGfx;
using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;

// The whole table after a deal, drawn with real text on a stage of the reference size, at half scale.
class DealtTableRenderTest : public TableTest {
protected:
    DealtTableRenderTest() {
        platform::display::TextEngine::install(engine());
        host->stage()->setStageSize(1280, 800);
        StageReference::setStage(host->gameStage());
    }
    ~DealtTableRenderTest() override { platform::display::TextEngine::install(nullptr); }

    // One engine for the program: fontconfig's set-up behind it is made once.
    static std::shared_ptr<platform::render::PangoTextEngine> engine() {
        static const auto made = std::make_shared<platform::render::PangoTextEngine>();
        return made;
    }
};

TEST_F(DealtTableRenderTest, ADealtTableComposesEveryWidget) {
    buildTable();
    ChipGfx chips(section("Chips"), *table->table());
    ChipSelectorGfx selector(section("ChipSelector"), 5000, 100, *table->table());
    selector.setSmallChipGfx(chips.chipGraphics());
    selector.moveTo();
    chips.setMinBet(100);
    chips.setMaxBet(5000);
    table->plaqueMinVal(100);
    table->plaqueMaxVal(5000);

    // Ten of hearts and king of spades against the dealer's ace of diamonds and the hole card.
    constexpr int H1 = BlackJackConstants::PLAYER_HAND1;
    constexpr int DEALER = BlackJackConstants::DEALER_HAND;
    table->showCard(22, 1, H1, false);
    table->showCard(26, 1, DEALER, false);
    table->showCard(12, 2, H1, false);
    table->showCardBackDaisy(2, DEALER);
    scores->showScore(19, H1, 2);
    scores->showScore(10, DEALER, 1);
    pointer->pointAt(H1);
    chips.showChips(1600, BlackJackConstants::CHIP_HAND1);
    messages->showMessage("Insurance", H1);

    platform::display::BitmapData picture(640, 400, true, 0xFF000000);
    platform::display::NodeDrawer::current().draw(*host->gameStage(), picture,
                                                  platform::display::Matrix::createBox(0.5, 0.5), {}, true);
    test_support::expectGolden(picture, "silverdeal", "dealt-table");
    selector.dispose();
    chips.dispose();
}

}  // namespace
}  // namespace silverdeal_gfx_test
