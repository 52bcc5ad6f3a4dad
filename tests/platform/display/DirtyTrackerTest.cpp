/*
 * Checks which parts of a stage are redrawn after a change, and how DirtyTracker::merged() joins
 * rectangles. The scene cases build a fresh DirtyStage, take the first frame's rectangles to get
 * past the full redraw, make one change and take the rectangles again. Points then stand for
 * areas: some must be covered and others must not, which leaves the exact rectangles free. Since
 * taking the rectangles also uses them up, the order of these calls is part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTreeFixture.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DirtyTracker.hpp"
#include "platform/display/DropShadowFilter.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

namespace display_test {
namespace {

// The square is drawn at its own origin and placed by x and y, so moving it leaves its drawing
// unchanged.
std::shared_ptr<Shape> square(double x, double y) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 20, 20);
    shape->graphics().endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// An empty list covers nothing, which is what the cases without any redraw rely on.
bool covered(const std::vector<Rectangle>& areas, const Point& p) {
    for (const auto& area : areas) {
        if (area.contains(p)) {
            return true;
        }
    }
    return false;
}

// A stage of 200 x 100 with squares a at (10, 10) and b at (100, 50) in a group, a bitmap at (150, 10)
// and a square m in another group, which masks nothing until a case says so.
class DirtyStage : public StageFixture {
public:
    // The members below are initialised before this body runs, so the nodes already exist when
    // they are put together.
    DirtyStage() {
        stage->setStageSize(200, 100);
        group->addChild(a);
        group->addChild(b);
        stage->addChild(group);
        stage->addChild(bitmap);
        bitmap->setX(150);
        bitmap->setY(10);
        stage->addChild(other);
        other->addChild(m);
    }

    // The fixture keeps its stage protected; the cases' lambdas reach it through here.
    Stage& theStage() { return *stage; }

    std::shared_ptr<Sprite> group = Sprite::create();
    std::shared_ptr<Shape> a = square(10, 10);
    std::shared_ptr<Shape> b = square(100, 50);
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(10, 10, true, 0xFF00FF00);
    std::shared_ptr<Bitmap> bitmap = Bitmap::create(pixels);
    std::shared_ptr<Sprite> other = Sprite::create();
    std::shared_ptr<Shape> m = square(0, 0);
};

// The change must cover every point in redrawn and no point in kept. Points in neither list are
// left open.
struct DirtyCase {
    std::string name;
    // Done before the frame the case looks at.
    std::function<void(DirtyStage&)> before;
    std::function<void(DirtyStage&)> change;
    std::vector<Point> redrawn;
    std::vector<Point> kept;
};

class DirtyTrackerTest : public testing::TestWithParam<DirtyCase> {};

TEST_P(DirtyTrackerTest, RedrawsWhatChangedAndNothingElse) {
    const DirtyCase& c = GetParam();
    DirtyStage scene;
    if (c.before) {
        c.before(scene);
    }
    // A new stage is redrawn whole. Taking that here also uses up whatever before did, so only the
    // change is left for the next call.
    ASSERT_EQ(scene.theStage().takeDirtyRectangles(), (std::vector<Rectangle>{{0, 0, 200, 100}}))
        << "the first frame";
    c.change(scene);
    const auto dirty = scene.theStage().takeDirtyRectangles();
    for (const auto& p : c.redrawn) {
        EXPECT_TRUE(covered(dirty, p)) << "(" << p.x << ", " << p.y << ") is not redrawn";
    }
    for (const auto& p : c.kept) {
        EXPECT_FALSE(covered(dirty, p)) << "(" << p.x << ", " << p.y << ") is redrawn";
    }
    // A change is reported for one frame only; without this check a tracker that redraws the same
    // area forever would pass.
    EXPECT_TRUE(scene.theStage().takeDirtyRectangles().empty()) << "the frame after";
}

// A, B and BITMAP lie inside the nodes they are named after, at their first positions; no node
// covers EMPTY.
const Point A{15, 15};
const Point B{105, 55};
const Point BITMAP{155, 15};
const Point EMPTY{60, 80};

// A moved node needs both its old and its new place: with the group 5 lower, b reaches down to y
// 75, so (105, 72) is newly covered. Pixels written through data() leave no trace of where, so the
// whole bitmap is expected. A filter widens the area: (33, 15) is beyond a's right edge at 30. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, DirtyTrackerTest,
    testing::Values(
        DirtyCase{"nothing", {}, [](DirtyStage&) {}, {}, {A, B, BITMAP, EMPTY}},
        DirtyCase{"sameValueSetAgain",
                  {},
                  [](DirtyStage& s) {
                      // These are the values a already has, so the setters must not mark anything.
                      s.a->setX(10);
                      s.a->setAlpha(1);
                  },
                  {},
                  {A, B}},
        DirtyCase{"moved", {}, [](DirtyStage& s) { s.a->setX(60); }, {A, {65, 15}}, {B, EMPTY}},
        DirtyCase{"parentMoved", {}, [](DirtyStage& s) { s.group->setY(5); }, {A, B, {105, 72}}, {BITMAP}},
        DirtyCase{"alpha", {}, [](DirtyStage& s) { s.a->setAlpha(0.5); }, {A}, {B}},
        DirtyCase{"hidden", {}, [](DirtyStage& s) { s.a->setVisible(false); }, {A}, {B}},
        DirtyCase{"blendMode", {}, [](DirtyStage& s) { s.b->setBlendMode(BlendMode::multiply); }, {B}, {A}},
        DirtyCase{"removed", {}, [](DirtyStage& s) { s.group->removeChild(s.a); }, {A}, {B}},
        DirtyCase{"added", {}, [](DirtyStage& s) { s.group->addChild(square(40, 60)); }, {{45, 65}}, {A, B}},
        DirtyCase{"movedToAnotherParent",
                  {},
                  [](DirtyStage& s) {
                      // The old place under the first parent and the new one at x 40 to 60 both
                      // need a redraw.
                      s.other->addChild(s.a);
                      s.a->setX(40);
                  },
                  {A, {45, 15}},
                  {B}},
        DirtyCase{
            "reordered", {}, [](DirtyStage& s) { s.group->setChildIndex(*s.a, 1); }, {A}, {BITMAP, EMPTY}},
        DirtyCase{"drawingChanged",
                  {},
                  [](DirtyStage& s) {
                      // In stage coordinates the new rectangle spans x 60 to 70 and y 50 to 60, so
                      // the shape grows to the left. B is expected too, although its square stays
                      // the same.
                      s.b->graphics().beginFill(0);
                      s.b->graphics().drawRect(-40, 0, 10, 10);
                  },
                  {B, {65, 55}},
                  {A}},
        DirtyCase{"filtersGiven",
                  {},
                  [](DirtyStage& s) { s.a->setFilters({std::make_shared<DropShadowFilter>(6, 0)}); },
                  {A, {33, 15}},
                  {B}},
        DirtyCase{"pixelsChanged",
                  {},
                  [](DirtyStage& s) { s.pixels->setPixel32(1, 1, 0xFF0000FF); },
                  {{151, 11}},
                  {A, B, {158, 18}}},
        DirtyCase{"pixelsChangedWhileLocked",
                  {},
                  [](DirtyStage& s) {
                      // Both changes must survive until the unlock. On the stage the fill covers x
                      // 153 to 155 and y 11 to 13, and (158, 18) shows that the rest of the bitmap
                      // is left alone.
                      s.pixels->lock();
                      s.pixels->setPixel32(1, 1, 0xFF0000FF);
                      s.pixels->fillRect({3, 1, 2, 2}, 0xFF0000FF);
                      s.pixels->unlock();
                  },
                  {{151, 11}, {154, 12}},
                  {A, B, {158, 18}}},
        DirtyCase{"pixelsWrittenDirectly",
                  {},
                  [](DirtyStage& s) { s.pixels->data()[0] = 0xFF0000FF; },
                  {BITMAP, {158, 18}},
                  {A, B}},
        DirtyCase{"pixelsChangedAndMoved",
                  {},
                  [](DirtyStage& s) {
                      // The bitmap leaves x 150 to 160 for 140 to 150. The changed pixel alone
                      // would not cover (158, 18), which now has to show what is behind.
                      s.pixels->setPixel32(1, 1, 0xFF0000FF);
                      s.bitmap->setX(140);
                  },
                  {{141, 11}, {158, 18}},
                  {A, B}},
        DirtyCase{"bitmapGivenOtherPixels",
                  {},
                  [](DirtyStage& s) { s.bitmap->setBitmapData(std::make_shared<BitmapData>(30, 30)); },
                  {BITMAP, {175, 35}},
                  {A}},
        DirtyCase{"childOfHiddenParent",
                  [](DirtyStage& s) { s.group->setVisible(false); },
                  [](DirtyStage& s) { s.a->setX(30); },
                  {},
                  {A, {35, 15}}},
        DirtyCase{"maskMovedWithItsOwnParent",
                  [](DirtyStage& s) {
                      // Puts the mask exactly over b. Moving the mask's parent afterwards touches
                      // neither b nor m directly, yet b looks different and must be redrawn.
                      s.m->setX(100);
                      s.m->setY(50);
                      s.b->setMask(s.m);
                  },
                  [](DirtyStage& s) { s.other->setX(5); },
                  {B},
                  {A}},
        DirtyCase{"maskRedrawn",
                  [](DirtyStage& s) { s.b->setMask(s.m); },
                  [](DirtyStage& s) { s.m->graphics().drawRect(100, 50, 5, 5); },
                  {B},
                  {A}},
        // A cached picture is redrawn where its child changed, a pixel wider for its whole-pixel placement.
        DirtyCase{"cachedNodeChildChanged",
                  [](DirtyStage& s) { s.group->setCacheAsBitmap(true); },
                  [](DirtyStage& s) { s.a->setAlpha(0.5); },
                  {A, {8.5, 8.5}, {31.5, 31.5}},
                  {B, BITMAP, {34, 34}}},
        DirtyCase{"filteredCachedNodeChildChanged",
                  [](DirtyStage& s) {
                      // With a filter on the cached group, a change in a redraws the area of b as
                      // well, unlike the case above without a filter.
                      s.group->setCacheAsBitmap(true);
                      s.group->setFilters({std::make_shared<DropShadowFilter>()});
                  },
                  [](DirtyStage& s) { s.a->setAlpha(0.5); },
                  {A, B},
                  {BITMAP}}),
    [](const testing::TestParamInfo<DirtyCase>& info) { return info.param.name; });

// Locks nest, so the inner unlock() must not release the change yet. The frames taken in between
// come back empty and must not use it up.
TEST(DirtyTrackerLocks, PixelsChangedWhileLockedAreRedrawnAtTheLastUnlock) {
    DirtyStage scene;
    scene.theStage().takeDirtyRectangles();
    scene.pixels->lock();
    scene.pixels->lock();
    scene.pixels->fillRect({0, 0, 5, 5}, 0xFF000000);
    EXPECT_TRUE(scene.theStage().takeDirtyRectangles().empty());
    scene.pixels->unlock();
    EXPECT_TRUE(scene.theStage().takeDirtyRectangles().empty());
    scene.pixels->unlock();
    EXPECT_TRUE(covered(scene.theStage().takeDirtyRectangles(), BITMAP));
}

// The first frame is taken beforehand, so the full rectangle can only come from the new size.
TEST(DirtyTrackerStage, ANewSizeRedrawsTheWholeStage) {
    DirtyStage scene;
    scene.theStage().takeDirtyRectangles();
    scene.theStage().setStageSize(300, 120);
    EXPECT_EQ(scene.theStage().takeDirtyRectangles(), (std::vector<Rectangle>{{0, 0, 300, 120}}));
}

// count is how many rectangles should be left after merging.
struct MergeCase {
    std::string name;
    std::vector<Rectangle> given;
    std::size_t count;
};

class DirtyMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(DirtyMergeTest, OverlappingMuchBecomesOne) {
    const auto merged = DirtyTracker::merged(GetParam().given);
    EXPECT_EQ(merged.size(), GetParam().count);
    for (const auto& area : GetParam().given) {
        // The count alone would accept one wrong rectangle. Each given area must lie whole inside
        // a single merged one, which holds when their intersection is the area itself.
        EXPECT_TRUE(std::any_of(merged.begin(), merged.end(), [&](const Rectangle& m) {
            return m.intersection(area) == area;
        })) << "a rectangle is no longer covered";
    }
}

// The rectangles stand 20 apart and alternate between y 0 and 300, so no two overlap. They are
// still expected to become one, because there are so many of them.
std::vector<Rectangle> manySmall() {
    std::vector<Rectangle> small;
    for (int i = 0; i < 40; ++i) {
        small.push_back({static_cast<double>(i * 20), static_cast<double>(i % 2 * 300), 5, 5});
    }
    return small;
}

// In chainOfOverlaps the first and last rectangles only touch at x 10. They are joined through the
// middle one: the first two make 0 to 15, which overlaps 10 to 20. Rectangles that meet at just a
// corner stay apart.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, DirtyMergeTest,
    testing::Values(MergeCase{"farApart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2},
                    MergeCase{"mostlyOverlapping", {{0, 0, 10, 10}, {2, 1, 10, 10}}, 1},
                    MergeCase{"oneInsideAnother", {{0, 0, 50, 50}, {10, 10, 5, 5}}, 1},
                    MergeCase{"chainOfOverlaps", {{0, 0, 10, 10}, {5, 0, 10, 10}, {10, 0, 10, 10}}, 1},
                    MergeCase{"touchingCorners", {{0, 0, 10, 10}, {10, 10, 10, 10}}, 2},
                    MergeCase{"manySmall", manySmall(), 1}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace display_test
