/*
 * Checks which node of a display tree takes the pointer at a stage point, and whether a point lies
 * on a given node. The first fixture stacks sprites and a shape on the stage and reads each answer
 * back as a node name, so an expectation shows what lies in front. The second fixture calls
 * hitTestPoint directly on a drawn circle and on the holder around it. SetUp runs afresh for each
 * test, so a test may change switches, transforms, hit areas and masks without undoing them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DisplayTreeFixture.hpp"

namespace display_test {
namespace {

using testing::ElementsAreArray;

// stage > back (0..200), panel (0..100) > button (20..40), decor (a shape, 60..80)
class PointerTargetTest : public StageFixture, public testing::Test {
protected:
    void SetUp() override {
        // Order matters: panel goes in after back and so lies in front of it where they overlap,
        // from 0 to 100.
        stage->addChild(back);
        stage->addChild(panel);
        panel->addChild(button);
        panel->addChild(decor);
    }

    // Dereferences the target without a check, so use it only at points where some node or the
    // stage answers.
    std::string targetAt(double x, double y) { return stage->topmostTargetAt({x, y})->name(); }

    // Targets at a point on the button, on the decor, on the panel alone and on the back alone.
    std::vector<std::string> targets() {
        // The expected lists in the switch table follow this order.
        return {targetAt(30, 30), targetAt(70, 70), targetAt(90, 10), targetAt(150, 150)};
    }

    std::shared_ptr<Sprite> back = filled("back", 0, 0, 200, 200);
    std::shared_ptr<Sprite> panel = filled("panel", 0, 0, 100, 100);
    std::shared_ptr<Sprite> button = filled("button", 20, 20, 20, 20);
    std::shared_ptr<Shape> decor = box("decor", 60, 60, 20, 20);
};

TEST_F(PointerTargetTest, TheSwitchesOfEachNodeDecideWhoTakesThePointer) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::vector<std::string> expected;
    };
    // By default decor's point gives panel, since a shape is no target itself and its sprite
    // answers for it. With panel disabled, that point falls through to back, while button still
    // takes its own.
    const std::vector<Case> cases{
        {"defaults", [] {}, {"button", "panel", "panel", "back"}},
        {"panel not enabled", [&] { panel->setMouseEnabled(false); }, {"button", "back", "back", "back"}},
        {"panel's children not enabled",
         [&] { panel->setMouseChildren(false); },
         {"panel", "panel", "panel", "back"}},
        {"panel and its children not enabled",
         [&] {
             panel->setMouseEnabled(false);
             panel->setMouseChildren(false);
         },
         {"back", "back", "back", "back"}},
        {"panel hidden", [&] { panel->setVisible(false); }, {"back", "back", "back", "back"}},
        {"button not enabled", [&] { button->setMouseEnabled(false); }, {"panel", "panel", "panel", "back"}},
        {"button hidden", [&] { button->setVisible(false); }, {"panel", "panel", "panel", "back"}},
    };
    for (const auto& [what, arrange, expected] : cases) {
        SCOPED_TRACE(what);
        // The rows share one tree, so each starts by undoing what the previous row switched off.
        for (const auto& node : {back, panel, button}) {
            node->setMouseEnabled(true);
            node->setMouseChildren(true);
            node->setVisible(true);
        }
        // decor is a Shape, so it cannot join the braced list above, whose elements must share one
        // pointer type.
        decor->setVisible(true);
        arrange();

        EXPECT_THAT(targets(), ElementsAreArray(expected));
    }
}

TEST_F(PointerTargetTest, TheTopmostNodeWinsAndTheStageTakesWhatNobodyCovers) {
    // Covers 25 to 35 on both axes, inside the button, and is in front because it joined the stage
    // last.
    const auto cover = stage->addChild(filled("cover", 25, 25, 10, 10));

    EXPECT_EQ(targetAt(30, 30), "cover");
    // Index 0 is the back of the stack, so cover now lies behind back and panel.
    stage->setChildIndex(*cover, 0);
    EXPECT_EQ(targetAt(30, 30), "button");
    EXPECT_EQ(stage->topmostTargetAt({500, 500}), stage);
}

TEST_F(PointerTargetTest, TransformsAreFollowedDownTheTree) {
    // The button's local (30, 30) is scaled to (60, 30), turned to (-30, 60) and moved by 300 to
    // (270, 60).
    panel->setX(300);
    panel->setScaleX(2);
    panel->setRotation(90);

    // Turned a quarter and doubled, the button's (30, 30) lands at (300 - 30, 60).
    EXPECT_EQ(targetAt(270, 60), "button");
    EXPECT_EQ(targetAt(30, 30), "back");
}

TEST_F(PointerTargetTest, AHitAreaStandsForTheSpriteAndItsChildren) {
    const auto area = panel->addChild(filled("area", 0, 0, 10, 10));
    // A hidden hit area still works: (5, 5) gives panel.
    area->setVisible(false);
    panel->setHitArea(area);

    EXPECT_EQ(targetAt(5, 5), "panel");
    // This point is on the button, but the area ends at 10 and replaces the children's shapes too,
    // so back takes it.
    EXPECT_EQ(targetAt(30, 30), "back");
    EXPECT_TRUE(area->isHitArea());

    // A visible hit area somewhere else is no target of its own either.
    stage->addChild(area);
    area->setVisible(true);
    // The area need not be inside its sprite: at (305, 5) it is far from panel's own drawing and
    // still answers for panel.
    area->setX(300);
    EXPECT_EQ(targetAt(305, 5), "panel");
}

TEST_F(PointerTargetTest, AHitAreaServesOneSprite) {
    const auto area = filled("area", 0, 0, 10, 10);
    panel->setHitArea(area);
    // Handing the area to button takes it away from panel, which is left with none.
    button->setHitArea(area);

    EXPECT_EQ(panel->hitArea(), nullptr);
    EXPECT_EQ(button->hitArea(), area);
    button->setHitArea(nullptr);
    EXPECT_FALSE(area->isHitArea());
    EXPECT_THROW(panel->setHitArea(panel), std::invalid_argument);
}

TEST_F(PointerTargetTest, AMaskBoundsWhereANodeTakesThePointerAndIsNoTargetItself) {
    const auto window = stage->addChild(box("window", 0, 0, 50, 50));
    panel->setMask(window);

    // window is in front of panel here, yet the button below it is found, because a mask is
    // skipped as a target.
    EXPECT_EQ(targetAt(30, 30), "button");
    // decor and panel are both at (70, 70), but the mask ends at 50.
    EXPECT_EQ(targetAt(70, 70), "back");
    EXPECT_TRUE(window->isMask());
}

TEST_F(PointerTargetTest, AMaskMasksOneNodeAndCannotLoopBack) {
    const auto window = box("window", 0, 0, 50, 50);
    panel->setMask(window);
    back->setMask(window);

    EXPECT_EQ(panel->mask(), nullptr);
    EXPECT_EQ(back->mask(), window);
    // window already masks back, so masking it with back would close a circle.
    EXPECT_THROW(window->setMask(back), std::invalid_argument);
    EXPECT_THROW(back->setMask(back), std::invalid_argument);
    back->setMask(nullptr);
    EXPECT_FALSE(window->isMask());
}

TEST_F(PointerTargetTest, AMaskThatContainsItsNodeCoversNothingRatherThanLoopingForever) {
    const auto frame = stage->addChild(sprite("frame"));
    panel->setMask(frame);
    // The mask is set before frame becomes panel's parent, so the loop arises from the move and
    // has to be handled during the hit test.
    frame->addChild(panel);

    EXPECT_FALSE(panel->hitTestPoint(30, 30, true));
    EXPECT_EQ(targetAt(30, 30), "back");
}

// A circle of radius 50 whose centre is at (100, 100) on the stage.
class HitTestPointTest : public StageFixture, public testing::Test {
protected:
    void SetUp() override {
        disc->graphics().beginFill(0xFF0000);
        disc->graphics().drawCircle(0, 0, 50);
        disc->setX(100);
        disc->setY(100);
        // addChild returns the node it was given, so the second call puts disc inside holder.
        stage->addChild(holder)->addChild(disc);
    }

    std::shared_ptr<Sprite> holder = sprite("holder");
    std::shared_ptr<Shape> disc = Shape::create();
};

TEST_F(HitTestPointTest, BoundsTestTheBoxAndShapesTestWhatIsDrawn) {
    struct Case {
        double x, y;
        bool inBox, onShape;
    };
    // (145, 145) is inside the box, which runs from 50 to 150, but about 63.6 from the centre,
    // beyond the radius of 50.
    const std::vector<Case> cases{
        {100, 100, true, true}, {145, 145, true, false}, {149, 100, true, true}, {151, 100, false, false}};
    for (const auto& [x, y, inBox, onShape] : cases) {
        SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
        EXPECT_EQ(disc->hitTestPoint(x, y), inBox);
        EXPECT_EQ(disc->hitTestPoint(x, y, true), onShape);
        EXPECT_EQ(holder->hitTestPoint(x, y, true), onShape);
    }
}

TEST_F(HitTestPointTest, TheNodesOwnVisibilityDoesNotMatterButItsDescendantsDo) {
    disc->setVisible(false);

    EXPECT_TRUE(disc->hitTestPoint(100, 100, true));
    EXPECT_FALSE(holder->hitTestPoint(100, 100, true));
    // Without the shape flag the box is tested, and a hidden child still counts towards it.
    EXPECT_TRUE(holder->hitTestPoint(100, 100));
}

TEST_F(HitTestPointTest, TransformsMasksAndCollapsedNodesAreHonoured) {
    // The disc now spans 100 to 300 across. (290, 100) maps back to (45, 0) from its centre,
    // inside; (140, 145) maps to (-30, 45), about 54 away, outside.
    holder->setScaleX(2);
    EXPECT_TRUE(disc->hitTestPoint(290, 100, true));
    EXPECT_FALSE(disc->hitTestPoint(140, 145, true));

    // The window ends at y 100, so (200, 120) is cut off although the disc is drawn there.
    disc->setMask(stage->addChild(box("window", 0, 0, 200, 100)));
    EXPECT_FALSE(disc->hitTestPoint(200, 120, true));
    EXPECT_TRUE(disc->hitTestPoint(150, 80, true));

    // A node scaled to nothing has no inverse mapping, so even its centre is not hit.
    disc->setScaleY(0);
    EXPECT_FALSE(disc->hitTestPoint(200, 100, true));
}

}  // namespace
}  // namespace display_test
