/*
 * Checks StageReference, the static holder that turns a screen size into a logical stage, scales
 * the game container and keeps a record of the layers added to it. setScreen() gives the holder
 * its container and sizes; scaling, offsets and layer calls build on that. A layer's record
 * outlives its place in the container, which is what lets hide, remove and show work together,
 * until kill drops the records. As the state is static, the fixture resets it around each test,
 * and some loops reset it between cases as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StageFixture.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "support/ErrorText.hpp"

namespace stage_test {
namespace {

using platform::display::DisplayObject;
using platform::display::Matrix;
using platform::display::Shape;
using platform::display::Sprite;
using test_support::errorText;

// Makes a sprite ready to be added as a layer. The name is what the holder finds it by, and the
// caching flag is set first because addChild records it as it stands at that moment.
std::shared_ptr<Sprite> layer(const std::string& name, bool cached = false) {
    auto node = Sprite::create();
    node->setName(name);
    node->setCacheAsBitmap(cached);
    return node;
}

// Names in child index order, so the rearmost comes first.
std::vector<std::string> childNames(const platform::display::DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

// A square filled with one colour at (x, y) of its parent.
std::shared_ptr<Shape> square(double x, double y, double side, std::uint32_t colour) {
    auto shape = Shape::create();
    shape->graphics().beginFill(colour);
    // The position goes into the drawing while the shape itself stays at 0, 0, so the coordinates
    // are those of the layer the square is added to.
    shape->graphics().drawRect(x, y, side, side);
    shape->graphics().endFill();
    return shape;
}

// Pictures are drawn by the render layer's drawer, installed as a host application would.
class StageReferenceTest : public StageTest {
protected:
    // The installed drawer is shared by the whole process, so the destructor takes it out again
    // and tests of other fixtures do not inherit it.
    StageReferenceTest() { platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>()); }
    ~StageReferenceTest() override { platform::display::NodeDrawer::install(nullptr); }
};

// No setScreen() here: the fixture has just reset the holder, so it has no container yet. Calls
// that need one throw, while the getters answer with 0, 1 and false.
TEST_F(StageReferenceTest, BeforeTheStageIsSetItsUsersFailAndScalingChangesNothing) {
    EXPECT_EQ(errorText([] { StageReference::stage(); }), "Cannot get Stage before it has been set.");
    EXPECT_EQ(errorText([] { StageReference::addChild(Sprite::create()); }),
              "Cannot get Stage before it has been set.");
    EXPECT_EQ(errorText([] { StageReference::scaleStage(800, 480); }),
              "Cannot get Stage before it has been set.");
    EXPECT_EQ(StageReference::stageWidth(), 0);
    EXPECT_EQ(StageReference::scaleFactor(), 1);
    EXPECT_FALSE(StageReference::scaled());
}

TEST_F(StageReferenceTest, TheScreenSizeIsTheFullScreenOnWindowsAndIOsAndTheLongerSideIsTheWidth) {
    struct Case {
        const char* os;
        int width, height, fullWidth, fullHeight;
        int expectedWidth, expectedHeight;
    };
    // The Windows and iOS names take the full-screen size, others the stage size. Sides are
    // swapped when the height is the longer one: the iPhone's 480 x 960 becomes 960 x 480, and
    // Android's 480 x 854 becomes 854 x 480.
    const Case cases[] = {
        {"Windows 7", 640, 400, 1280, 800, 1280, 800},
        {"iPhone OS 5.1", 640, 400, 480, 960, 960, 480},
        {"iPad OS", 640, 400, 1024, 768, 1024, 768},
        {"Linux 3.0 Android", 480, 854, 1280, 800, 854, 480},
        // The names are compared as written.
        {"windows", 640, 400, 1280, 800, 640, 400},
    };
    for (const auto& c : cases) {
        // No reset between the cases: setting the stage again has to work out the sizes anew.
        setScreen(c.os, c.width, c.height, c.fullWidth, c.fullHeight);
        EXPECT_EQ(StageReference::stageWidth(), c.expectedWidth) << c.os;
        EXPECT_EQ(StageReference::stageHeight(), c.expectedHeight) << c.os;
        // Compares addresses, so stage() must give the container itself.
        EXPECT_EQ(&StageReference::stage(), container.get());
    }
}

TEST_F(StageReferenceTest, ScalingKeepsTheProportionsAndWidensTheLogicalStageAlongTheLooserSide) {
    struct Case {
        int width, height;
        double scale;
        int logicalWidth, logicalHeight;
    };
    // For 960 x 540 the ratios are 960 / 800 = 1.2 and 540 / 480 = 1.125. The smaller one wins so
    // that the whole game fits, the height becomes 480, and the width is 960 / 1.125 = 853.33,
    // kept as 853. In the same way 1024 / 1.25 = 819.2 becomes 819.
    const Case cases[] = {
        {1280, 800, 1.6, 800, 500}, {960, 540, 1.125, 853, 480}, {1024, 600, 1.25, 819, 480},
        {854, 480, 1, 854, 480},    {800, 600, 1, 800, 600},
    };
    for (const auto& c : cases) {
        // Scaling leaves its mark on the holder and on the container, so both are put back before
        // the next case.
        StageReference::reset();
        container->setScaleX(1);
        container->setScaleY(1);
        setScreen("Linux", c.width, c.height);
        StageReference::scaleStage(800, 480);
        EXPECT_DOUBLE_EQ(StageReference::scaleFactor(), c.scale) << c.width << "x" << c.height;
        EXPECT_TRUE(StageReference::scaled());
        EXPECT_EQ(StageReference::stageWidth(), c.logicalWidth) << c.width << "x" << c.height;
        EXPECT_EQ(StageReference::stageHeight(), c.logicalHeight) << c.width << "x" << c.height;
        // The container carries the same scale on both axes, so its children can be placed in
        // logical coordinates without distortion.
        EXPECT_DOUBLE_EQ(container->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(container->scaleY(), c.scale);
    }
}

// Refused sizes change nothing: neither the holder's sizes and scale nor the container.
TEST_F(StageReferenceTest, RefusesGameSizesOutOfRangeAndStagesThatWouldGrowPastTheLimit) {
    struct Case {
        int screenWidth, screenHeight;
        std::int32_t gameWidth, gameHeight;
        const char* message;
    };
    // The first four fail on the range of a side, the last on the result: its scale is the smaller
    // of 100000 / 16384 and 1 / 16384, so the logical width would be 100000 x 16384 = 1638400000,
    // although both game sides are allowed.
    const Case cases[] = {
        {800, 480, 2147483647, 2147483647,
         "Cannot scale the stage to a game of 2147483647 x 2147483647: each side must be from 1 to 16384"},
        {800, 480, 0, 480, "Cannot scale the stage to a game of 0 x 480: each side must be from 1 to 16384"},
        {800, 480, 800, -480, "Cannot scale the stage to a game of 800 x -480: each side must be from 1 to 16384"},
        {800, 480, 16385, 480, "Cannot scale the stage to a game of 16385 x 480: each side must be from 1 to 16384"},
        {100000, 1, 16384, 16384,
         "Cannot scale the stage to a game of 16384 x 16384 on a screen of 100000 x 1: the logical stage would "
         "be 1638400000 x 16384, at most 65536 a side"},
    };
    for (const auto& c : cases) {
        StageReference::reset();
        container->setScaleX(1);
        setScreen("Linux", c.screenWidth, c.screenHeight);
        EXPECT_EQ(errorText([&] { StageReference::scaleStage(c.gameWidth, c.gameHeight); }), c.message);
        // The sizes still equal the screen's, so the check has to come before anything is stored.
        EXPECT_EQ(StageReference::stageWidth(), c.screenWidth);
        EXPECT_EQ(StageReference::stageHeight(), c.screenHeight);
        EXPECT_FALSE(StageReference::scaled());
        EXPECT_EQ(container->scaleX(), 1);
    }
    // The largest game side is taken.
    StageReference::reset();
    setScreen("Linux", 800, 480);
    // The scale is 800 / 16384 = 0.048828125, and the logical height 480 / 0.048828125 = 9830.4,
    // kept as 9830. That is well within the limit of 65536.
    StageReference::scaleStage(16384, 1);
    EXPECT_EQ(StageReference::stageWidth(), 16384);
    EXPECT_EQ(StageReference::stageHeight(), 9830);
}

TEST_F(StageReferenceTest, OffsetsDoNotOverflowForExtremeReferenceCanvases) {
    setScreen("Linux", 800, 480);
    // The difference is 800 + 2147483648 = 2147484448, which no longer fits in 32 bits although
    // its half, 1073742224, does. The subtraction therefore needs a wider type.
    StageReference::setMaxWidth(std::numeric_limits<std::int32_t>::min());
    StageReference::setMinHeight(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(StageReference::xOffSet(), 1073742224);
    // (480 - 2147483647) / 2 = -1073741583.5, cut toward zero.
    EXPECT_EQ(StageReference::yMinOffSet(), -1073741583);
}

TEST_F(StageReferenceTest, OffsetsAreHalfTheDifferenceToTheReferenceCanvasTruncatedTowardZero) {
    setScreen("Linux", 800, 480);
    // The canvases in force before any setter is called are 1280 x 800 for the first pair of
    // offsets and 800 x 480 for the Min pair.
    EXPECT_EQ(StageReference::xOffSet(), -240);
    EXPECT_EQ(StageReference::yOffSet(), -160);
    EXPECT_EQ(StageReference::xMinOffSet(), 0);
    EXPECT_EQ(StageReference::yMinOffSet(), 0);

    // Odd sizes show the rounding: (801 - 1280) / 2 = -239.5 gives -239, where rounding down would
    // give -240.
    setScreen("Linux", 801, 481);
    EXPECT_EQ(StageReference::xOffSet(), -239);
    EXPECT_EQ(StageReference::yOffSet(), -159);

    // New canvas sizes take effect without setting the stage again: (801 - 700) / 2 = 50.5 gives
    // 50, and (481 - 400) / 2 = 40.5 gives 40.
    StageReference::setMaxWidth(800);
    StageReference::setMinWidth(700);
    StageReference::setMinHeight(400);
    EXPECT_EQ(StageReference::maxWidth(), 800);
    EXPECT_EQ(StageReference::xOffSet(), 0);
    EXPECT_EQ(StageReference::xMinOffSet(), 50);
    EXPECT_EQ(StageReference::yMinOffSet(), 40);
}

TEST_F(StageReferenceTest, AddChildRecordsEachLayerOnceWithItsCachingAndChildIndex) {
    setScreen("Linux", 800, 480);
    const auto base = layer("Base", true);
    const auto table = layer("Table");
    StageReference::addChild(base);
    StageReference::addChild(table);
    // Adding a known layer again makes no second record and does not move it to the top.
    StageReference::addChild(base);
    // A node that is already inside, deeper down, is not made a layer either.
    const auto felt = layer("Felt");
    table->addChild(felt);
    StageReference::addChild(felt);

    // Stops the test on failure, as the records are read by index below.
    ASSERT_EQ(StageReference::layers().size(), 2U);
    EXPECT_EQ(StageReference::layers()[0].name, "Base");
    EXPECT_TRUE(StageReference::layers()[0].cacheAsBitmap);
    EXPECT_EQ(StageReference::layers()[0].layerPosition, 0);
    EXPECT_EQ(StageReference::layers()[1].name, "Table");
    EXPECT_FALSE(StageReference::layers()[1].cacheAsBitmap);
    EXPECT_EQ(StageReference::layers()[1].layerPosition, 1);
    EXPECT_EQ(StageReference::layers()[1].display, table);
    EXPECT_EQ(childNames(*container), (std::vector<std::string>{"Base", "Table"}));
    EXPECT_EQ(felt->parent(), table);
}

TEST_F(StageReferenceTest, GetLevelGivesOnlyContainerChildrenByName) {
    setScreen("Linux", 800, 480);
    const auto table = layer("Table");
    StageReference::addChild(table);
    // A Shape cannot hold children, so getLevel answers null for it although it is on the stage
    // under that name.
    auto flat = Shape::create();
    flat->setName("Flat");
    StageReference::addChild(flat);

    EXPECT_EQ(StageReference::getLevel("Table"), table);
    EXPECT_EQ(StageReference::getLevel("Flat"), nullptr);
    EXPECT_EQ(StageReference::getLevel("Pages"), nullptr);
}

TEST_F(StageReferenceTest, ShowPutsHiddenLayersBackAtTheirFirstIndexRestoringTheStackingOrder) {
    setScreen("Linux", 800, 480);
    for (const char* name : {"Background", "Pages", "Base", "Table", "Console"}) {
        StageReference::addChild(layer(name));
    }
    const std::vector<std::string> stacked{"Background", "Pages", "Base", "Table", "Console"};

    // Hidden layers leave the container but keep their record and first index; unknown names are
    // passed over.
    StageReference::hide({"Pages", "Table", "NoSuchLayer"});
    EXPECT_EQ(childNames(*container), (std::vector<std::string>{"Background", "Base", "Console"}));
    // Pages returns to index 1, which moves Console up to 3; Table then goes in at 3 and pushes
    // Console back to 4.
    StageReference::show({"Pages", "Table", "NoSuchLayer"});
    EXPECT_EQ(childNames(*container), stacked);

    // Showing a layer that is present leaves the order alone.
    StageReference::show({"Console", "Background"});
    EXPECT_EQ(childNames(*container), stacked);

    // Removing a layer twice does no harm, and its record stays, since Console can be shown again
    // below.
    StageReference::remove({"Console", "Console", "Pages"});
    EXPECT_EQ(childNames(*container), (std::vector<std::string>{"Background", "Base", "Table"}));
    // A layer shown while others are missing goes on top rather than past the end.
    StageReference::show({"Console"});
    // Console's first index was 4, but there are just three children, so it is added at the end.
    EXPECT_EQ(childNames(*container), (std::vector<std::string>{"Background", "Base", "Table", "Console"}));
}

TEST_F(StageReferenceTest, CachingIsSwitchedOnAndOffOnlyForLayersRecordedWithoutIt) {
    setScreen("Linux", 800, 480);
    const auto cached = layer("Base", true);
    const auto plain = layer("Table");
    StageReference::addChild(cached);
    StageReference::addChild(plain);

    // Switches caching on for both layers. Restoring goes by the flag recorded in addChild, so
    // Base, cached from the start, stays cached.
    StageReference::cacheAsBitmap();
    EXPECT_TRUE(cached->cacheAsBitmap());
    EXPECT_TRUE(plain->cacheAsBitmap());
    StageReference::restoreCacheAsBitmap();
    EXPECT_TRUE(cached->cacheAsBitmap());
    EXPECT_FALSE(plain->cacheAsBitmap());
}

TEST_F(StageReferenceTest, KillEmptiesTheContainerAndEveryLayerOfItsLeavesButKeepsTheSizes) {
    setScreen("Linux", 1280, 800);
    StageReference::scaleStage(800, 480);
    // Table holds a chip directly and a card one level deeper inside Felt, to show how far the
    // clearing reaches.
    const auto table = layer("Table");
    const auto felt = layer("Felt");
    const auto card = Shape::create();
    felt->addChild(card);
    table->addChild(felt);
    const auto chip = Shape::create();
    table->addChild(chip);
    StageReference::addChild(table);
    StageReference::addChild(Shape::create());
    const auto hidden = layer("Pages");
    hidden->addChild(Shape::create());
    StageReference::addChild(hidden);
    StageReference::hide({"Pages"});

    StageReference::kill();

    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(StageReference::layers().empty());
    EXPECT_EQ(StageReference::getLevel("Table"), nullptr);
    // Leaves are detached at both depths, while containers inside a layer stay where they are:
    // Felt is emptied but still in Table.
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(chip->parent(), nullptr);
    EXPECT_EQ(felt->parent(), table);
    // A hidden layer is only forgotten.
    EXPECT_EQ(hidden->numChildren(), 1);
    EXPECT_EQ(StageReference::stageWidth(), 800);
    EXPECT_EQ(StageReference::stageHeight(), 500);
    EXPECT_DOUBLE_EQ(StageReference::scaleFactor(), 1.6);
    // The record of Pages is gone, so there is nothing left to show.
    StageReference::show({"Pages"});
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(StageReferenceTest, DrawPaintsTheNamedLayersInOrderOnATransparentBitmapOfTheStageSize) {
    setScreen("Linux", 40, 20);
    const auto base = layer("Base");
    // Base's blue square covers 2 to 5 on both axes and Table's red one 4 to 7, so they overlap at
    // 4 and 5.
    base->addChild(square(2, 2, 4, 0x0000FF));
    base->addChild(square(10, 2, 2, 0x00FF00));
    const auto table = layer("Table");
    table->addChild(square(4, 4, 4, 0xFF0000));
    const auto console = layer("Console");
    // Would paint the whole picture white if it were drawn, so the colours below also prove that
    // it was left out.
    console->addChild(square(0, 0, 40, 0xFFFFFF));
    for (const auto& node : {base, table, console}) {
        StageReference::addChild(node);
    }

    // The order of the names decides, not the stacking on the stage, where Table lies above Base.
    // The unknown name is skipped.
    const auto picture = StageReference::draw({"Table", "Base", "NoSuchLayer"});

    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->smoothing());
    const auto& pixels = *picture->bitmapData();
    EXPECT_EQ(pixels.width(), 40);
    EXPECT_EQ(pixels.height(), 20);
    EXPECT_TRUE(pixels.transparent());
    // "Base" is drawn after "Table", so it covers the overlap; "Console" is not drawn at all.
    EXPECT_EQ(pixels.getPixel32(3, 3), 0xFF0000FFU);
    EXPECT_EQ(pixels.getPixel32(5, 5), 0xFF0000FFU);
    EXPECT_EQ(pixels.getPixel32(7, 7), 0xFFFF0000U);
    EXPECT_EQ(pixels.getPixel32(11, 3), 0xFF00FF00U);
    EXPECT_EQ(pixels.getPixel32(20, 15), 0x00000000U);
    // Drawing leaves the layers in the container, in their old order.
    EXPECT_EQ(childNames(*container), (std::vector<std::string>{"Base", "Table", "Console"}));
    EXPECT_EQ(table->parent(), container);
}

TEST_F(StageReferenceTest, DrawAppliesTheMatrixToEveryLayer) {
    setScreen("Linux", 40, 20);
    const auto table = layer("Table");
    table->addChild(square(0, 0, 2, 0xFF0000));
    StageReference::addChild(table);

    // Scales by 2 and moves by (10, 4), so the 2 x 2 square covers 10 to 13 across and 4 to 7
    // down. The checks take both corners and one pixel just outside.
    const auto picture = StageReference::draw({"Table"}, Matrix::createBox(2, 2, 0, 10, 4));

    const auto& pixels = *picture->bitmapData();
    EXPECT_EQ(pixels.getPixel32(1, 1), 0x00000000U);
    EXPECT_EQ(pixels.getPixel32(10, 4), 0xFFFF0000U);
    EXPECT_EQ(pixels.getPixel32(13, 7), 0xFFFF0000U);
    EXPECT_EQ(pixels.getPixel32(14, 8), 0x00000000U);
}

}  // namespace
}  // namespace stage_test
