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
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::games::framework::StageReference;
using brx::corvid::games::logicblocks::publishers::PageServerCore;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rectangle;

struct Screen {
    const char* name;
    int width;
    int height;
};

bool overlap(const Rectangle& a, const Rectangle& b) {
    // Rectangles that only touch along an edge do not overlap. The logical stage is a whole number of
    // pixels wide, so on a screen that is not a whole multiple of it the layers stand up to a screen
    // pixel off a page's edge.
    constexpr double EPSILON = 1.0;
    return a.x + a.width > b.x + EPSILON && b.x + b.width > a.x + EPSILON && a.y + a.height > b.y + EPSILON &&
           b.y + b.height > a.y + EPSILON;
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string describe(const Rectangle& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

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

    Rectangle screen() const { return {0, 0, double(GetParam().width), double(GetParam().height)}; }

    // Visible leaves below `node` with their bounds on the stage.
    void leaves(const DisplayObject& node, std::vector<std::pair<std::string, Rectangle>>& out) const {
        if (!node.visible()) {
            return;
        }
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                leaves(*container->getChildAt(i), out);
            }
            return;
        }
        const Rectangle bounds = node.getBounds(host->stage().get());
        if (bounds.width > 0 && bounds.height > 0) {
            out.emplace_back(node.name(), bounds);
        }
    }

    std::shared_ptr<DisplayObjectContainer> pageNode(std::string_view name) const {
        const auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(
            StageReference::getLevel("Pages")->getChildByName(name));
        EXPECT_NE(page, nullptr) << name;
        return page;
    }

    // The page's own art fills the screen; everything else it shows lies whole inside the screen.
    void expectInsideTheScreen(const DisplayObjectContainer& page) const {
        std::vector<std::pair<std::string, Rectangle>> shown;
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
            std::vector<std::pair<std::string, Rectangle>> shown;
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

INSTANTIATE_TEST_SUITE_P(Screens, SidePagesTest,
                         ::testing::Values(Screen{"Small", 800, 480}, Screen{"Reference", 1280, 800},
                                           Screen{"Tall", 1024, 768}, Screen{"Wide", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace silverdeal_test
