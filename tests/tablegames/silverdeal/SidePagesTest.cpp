#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/time/Clock.hpp"
#include "support/ScreenLayout.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::games::framework::StageReference;
using brx::corvid::games::logicblocks::publishers::PageServerCore;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rectangle;

using test_support::describe;
using test_support::inside;
using test_support::overlap;
using test_support::Screen;

// The side pages as a player sees them on a handset's screen: each page's art and controls whole and
// apart inside the screen, and nothing of the game beside it showing at its edges.
class SidePagesTest : public BlackjackModuleTest, public ::testing::WithParamInterface<Screen> {
protected:
    // A practice player whom the host offers real play, in a casino with a responsible-gaming page,
    // so that the options page shows every control it has.
    void SetUp() override {
        customiseHost = [](sim::host::LocalHostSetup& setup) {
            setup.userType = platform::host::UserType::PRACTICE;
            setup.showPlayForReal = true;
            setup.casinoInformation = platform::host::ICasinoSettings::Information{
                {"ResponsibleGaming", "https://help.example/play-safe"}};
        };
        BlackjackModuleTest::SetUp();
        host->stage()->setStageSize(GetParam().width, GetParam().height);
        start();
    }

    void turnTo(std::int32_t page) {
        brx::corvid::games::framework::Diplomat::publisherByName<PageServerCore>(
            PageServerCore::PUBLISHER_NAME)
            ->setPageNumber(page);
        platform::time::Clock::instance().advance(1000);
        settle();
        ASSERT_EQ(StageReference::getLevel("Table")->x(), -StageReference::stageWidth() * page);
    }

    Rectangle screen() const { return test_support::area(GetParam()); }

    // Visible leaves below `node` with their bounds on the stage.
    void leaves(const DisplayObject& node, test_support::Leaves& out) const {
        test_support::shownLeaves(node, host->stage().get(), out);
    }

    std::shared_ptr<DisplayObjectContainer> pageNode(std::string_view name) const {
        const auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(
            StageReference::getLevel("Pages")->getChildByName(name));
        EXPECT_NE(page, nullptr) << name;
        return page;
    }

    // The page's own art fills the screen; everything else it shows lies whole inside the screen.
    void expectInsideTheScreen(const DisplayObjectContainer& page) const {
        test_support::Leaves shown;
        leaves(page, shown);
        ASSERT_FALSE(shown.empty());
        for (const auto& [name, bounds] : shown) {
            if (name != "backdrop") {
                EXPECT_TRUE(inside(bounds, screen())) << name << " at " << describe(bounds);
            }
        }
    }

    // Nothing of the game's moving layers reaches into the screen while a side page shows.
    void expectNoGameShowing() const {
        for (const char* layer : {"Base", "Table", "Console"}) {
            test_support::Leaves shown;
            leaves(*StageReference::getLevel(layer), shown);
            for (const auto& [name, bounds] : shown) {
                EXPECT_FALSE(overlap(bounds, screen())) << layer << "/" << name << " at " << describe(bounds);
            }
        }
    }

    void expectPaginationShown() const {
        const auto pagination = StageReference::getLevel("Pagination");
        ASSERT_EQ(pagination->numChildren(), 1);
        const auto bounds = pagination->getChildAt(0)->getBounds(host->stage().get());
        EXPECT_TRUE(inside(bounds, screen())) << describe(bounds);
    }
};

TEST_P(SidePagesTest, ThePaytableShowsWholeWithNothingOfTheGameBesideIt) {
    turnTo(1);
    const auto page = pageNode("Paytable");
    ASSERT_NE(page, nullptr);
    expectInsideTheScreen(*page);
    expectNoGameShowing();
    expectPaginationShown();
}

TEST_P(SidePagesTest, TheOptionsPageControlsStandWholeAndApart) {
    turnTo(-1);
    const auto page = pageNode("OptionsPage");
    ASSERT_NE(page, nullptr);
    expectInsideTheScreen(*page);
    expectNoGameShowing();
    expectPaginationShown();
    // Each piece the options put on the page (art, check boxes, buttons) after the page's own art.
    std::vector<std::pair<std::string, Rectangle>> parts;
    for (int i = 1; i < page->numChildren(); ++i) {
        const auto part = page->getChildAt(i);
        if (part->visible()) {
            parts.emplace_back(part->name(), part->getBounds(host->stage().get()));
        }
    }
    ASSERT_EQ(parts.size(), 6u) << "the heading, the link, the sound switch and three buttons";
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(overlap(parts[a].second, parts[b].second))
                << parts[a].first << " " << describe(parts[a].second) << " and " << parts[b].first << " "
                << describe(parts[b].second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SidePagesTest, ::testing::ValuesIn(test_support::HANDSET_SCREENS),
                         [](const auto& info) { return test_support::screenName(info.param); });

}  // namespace
}  // namespace silverdeal_test
