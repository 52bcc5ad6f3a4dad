#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Sprite.hpp"

namespace platform::display {
namespace {

class CountingDrawer final : public NodeDrawer {
public:
    void draw(const DisplayObject&, BitmapData&, const Matrix&, std::optional<Rectangle>, bool) const override {
        ++draws;
    }
    void applyFilter(const BitmapData&, const Rectangle&, BitmapData&, const Point&,
                     const BitmapFilter&) const override {
        ++filters;
    }
    mutable int draws = 0;
    mutable int filters = 0;
};

// Nothing draws while no drawer is installed: a picture left empty would pass for a drawn one.
TEST(NodeDrawerTest, CurrentFailsUntilADrawerIsInstalledAndAgainOnceItIsUninstalled) {
    EXPECT_THROW(NodeDrawer::current(), std::logic_error);

    const auto drawer = std::make_shared<CountingDrawer>();
    NodeDrawer::install(drawer);
    BitmapData target(2, 2, true, 0);
    NodeDrawer::current().draw(*Sprite::create(), target, {}, {}, false);
    EXPECT_EQ(drawer->draws, 1);
    // A bitmap's own filter runs through the drawer too.
    target.applyFilter(target, target.rect(), {}, DisplacementMapFilter());
    EXPECT_EQ(drawer->filters, 1);

    NodeDrawer::install(nullptr);
    EXPECT_THROW(NodeDrawer::current(), std::logic_error);
    EXPECT_THROW(target.applyFilter(target, target.rect(), {}, DisplacementMapFilter()), std::logic_error);
}

}  // namespace
}  // namespace platform::display
