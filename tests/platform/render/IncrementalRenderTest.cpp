/*
 * Changes a scene at random, frame after frame, and checks that the picture a StageRenderer keeps
 * between frames matches one drawn from nothing. RandomScene builds the stage and alters it; the
 * parameterised test renders it both ways, compares the two through firstDifference and, at the
 * first mismatch, writes both pictures and a map of the differing pixels. One seeded generator
 * decides the layout and the changes, so a failing seed and frame number can be replayed with the
 * same build. The last test uses a single box instead and checks the rectangles that renderStage
 * reports as redrawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DropShadowFilter.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/Rasteriser.hpp"
#include "platform/render/StageRenderer.hpp"
#include "support/PixelDistance.hpp"

namespace platform::render {
namespace {

using test_support::channelDistance;

using display::Bitmap;
using display::BitmapData;
using display::DisplayObject;
using display::DisplayObjectContainer;
using display::MovieClip;
using display::Rectangle;
using display::Shape;
using display::Sprite;
using display::Stage;
using display::TextField;

constexpr int WIDTH = 120;
constexpr int HEIGHT = 90;
// The goldens' tolerance, per channel.
constexpr int TOLERANCE = 2;

// The first pixel where the two differ by more than the tolerance, as text; empty when none does.
std::string firstDifference(const BitmapData& drawn, const BitmapData& fresh) {
    // The bounds come from drawn alone, so fresh must be at least as large. Rows are scanned from
    // the top, so the pixel reported is the leftmost one in the highest differing row.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (channelDistance(drawn.getPixel32(x, y), fresh.getPixel32(x, y)) > TOLERANCE) {
                std::ostringstream text;
                // std::hex is set after the coordinates, so they print in decimal and both pixels
                // in hexadecimal.
                text << "at " << x << ", " << y << std::hex << ": 0x" << drawn.getPixel32(x, y) << " kept, 0x"
                     << fresh.getPixel32(x, y) << " fresh";
                return text.str();
            }
        }
    }
    return {};
}

// The box starts at its own origin, so a caller places it with setX and setY. Fill and outline
// have alpha 0.9, so what lies beneath shows through, and a stale pixel under a box shows in the
// comparison as well.
std::shared_ptr<Shape> box(std::uint32_t colour, double width, double height, bool outlined) {
    auto shape = Shape::create();
    if (outlined) {
        shape->graphics().lineStyle(2, 0x202020, 0.9);
    }
    shape->graphics().beginFill(colour, 0.9);
    shape->graphics().drawRoundRect(0, 0, width, height, 6);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<BitmapData> checker() {
    auto data = std::make_shared<BitmapData>(8, 8, true, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Even sums give an opaque pixel and odd sums one with alpha 0xC0, about three
            // quarters: (0, 0) is opaque, (1, 0) lets the backdrop through. The bitmap node thus
            // has to be blended, not just copied.
            data->setPixel32(x, y, (x + y) % 2 == 0 ? 0xFFE0C020 : 0xC02040E0);
        }
    }
    return data;
}

// A stage with most kinds of node, changed at random, frame after frame.
class RandomScene {
public:
    // Children are added from back to front. Only the four boxes in the group get random places;
    // the other nodes start at the same spot for every seed.
    explicit RandomScene(unsigned seed) : random_(seed) {
        stage_->setStageSize(WIDTH, HEIGHT);
        auto back = Shape::create();
        back->graphics().beginGradientFill(display::GradientType::linear, {0x204060, 0x60A040}, {1, 1},
                                           {0, 255}, display::Matrix::createGradientBox(WIDTH, HEIGHT));
        back->graphics().drawRect(0, 0, WIDTH, HEIGHT);
        back->graphics().endFill();
        back->setName("back");
        stage_->addChild(back);
        group_ = stage_->addChild(Sprite::create());
        group_->setName("group");
        group_->setX(10);
        group_->setY(8);
        for (int i = 0; i < 4; ++i) {
            // The colour steps by 0x301000, giving 0x3060C0, 0x6070C0, 0x9080C0 and 0xC090C0, so
            // overlapping boxes can be told apart. Boxes 0 and 2 are outlined.
            place(group_, box(0x3060C0 + 0x301000 * static_cast<std::uint32_t>(i), 20, 14, i % 2 == 0));
        }
        bitmap_ = stage_->addChild(Bitmap::create(checker(), display::PixelSnapping::automatic, true));
        bitmap_->setName("bitmap");
        // The 8 by 8 checker becomes 28 by 20 pixels. With factors of 3.5 and 2.5 many of its cell
        // edges fall between stage pixels, so the scaled picture depends on smoothing.
        bitmap_->setScaleX(3.5);
        bitmap_->setScaleY(2.5);
        bitmap_->setX(60);
        bitmap_->setY(40);
        field_ = stage_->addChild(TextField::create());
        field_->setName("field");
        field_->setText("Bet 25");
        field_->setWidth(60);
        field_->setHeight(22);
        field_->setX(6);
        field_->setY(60);
        clip_ = stage_->addChild(MovieClip::create(clipTimeline()));
        clip_->setName("clip");
        // Stopped, so that the frame shown is the one changeOnce picks.
        clip_->stop();
        clip_->setX(80);
        clip_->setY(10);
        shadowed_ = stage_->addChild(box(0xC04040, 16, 16, false));
        shadowed_->setName("shadowed");
        // The shadow reaches beyond the 16 by 16 box, so an area to redraw that is taken from the
        // box alone would leave parts of the shadow behind.
        shadowed_->setFilters({std::make_shared<display::DropShadowFilter>(3, 45, 0, 0.7, 4, 4)});
        shadowed_->setX(40);
        shadowed_->setY(50);
        masked_ = stage_->addChild(box(0xF0F040, 40, 30, true));
        masked_->setName("masked");
        masked_->setX(70);
        masked_->setY(55);
        mask_ = stage_->addChild(Shape::create());
        mask_->graphics().beginFill(0);
        mask_->graphics().drawCircle(0, 0, 12);
        mask_->graphics().endFill();
        mask_->setName("mask");
        mask_->setX(85);
        mask_->setY(65);
        // The circle spans 73 to 97 across and 53 to 77 down, the box 70 to 110 and 55 to 85, so
        // just a part of the box shows. The mask is a stage child of its own and can be changed by
        // itself, which alters how the box looks without touching the box.
        masked_->setMask(mask_);
    }

    Stage& stage() { return *stage_; }
    const std::string& log() const { return log_; }

    // One to three random changes; log() names them.
    void change() {
        // Cleared first, so that a failure message lists just the changes made since the last
        // frame that matched.
        log_.clear();
        const int count = 1 + pick(3);
        for (int i = 0; i < count; ++i) {
            changeOnce();
        }
    }

private:
    // Builds three frames with a keyframe each. Frame n holds a part 8n wide, moved right by 2n,
    // in a colour of its own, so going to another frame changes both the picture and the area it
    // covers.
    static MovieClip::Timeline clipTimeline() {
        MovieClip::Timeline timeline;
        timeline.totalFrames = 3;
        for (int frame = 1; frame <= 3; ++frame) {
            MovieClip::Keyframe key{frame, {}};
            key.placements.push_back({"part" + std::to_string(frame),
                                      [frame] {
                                          // The factory runs after this loop may have ended, so it
                                          // holds frame by value. Multiplication binds before the
                                          // mask: frame 2 gives 0x818080 and frame 3 gives
                                          // 0xC240C0.
                                          return std::static_pointer_cast<DisplayObject>(
                                              box(0x40C040 * static_cast<std::uint32_t>(frame) & 0xFFFFFF,
                                                  8.0 * frame, 10, frame == 2));
                                      },
                                      display::Matrix::createBox(1, 1, 0, 2.0 * frame, 3)});
            timeline.keyframes.push_back(std::move(key));
        }
        return timeline;
    }

    // Gives 0 to n - 1, both included. n must be at least 1, as the distribution has no valid
    // range otherwise.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // The place is in the parent's coordinates. With the group at its starting point of 10, 8, a
    // node lands between 5 and 80 across and between 0 and 58 down on the stage.
    void place(const std::shared_ptr<Sprite>& parent, const std::shared_ptr<DisplayObject>& node) {
        node->setX(between(-5, 70));
        node->setY(between(-5, 50));
        parent->addChild(node);
    }

    // Any node of the scene that may be moved or changed.
    std::shared_ptr<DisplayObject> anyNode() {
        // A copy of the child list, so adding the fixed nodes leaves the group as it is. The group
        // is a candidate too, and changing it affects all its children at once. The background is
        // left out and stays the same throughout; a new kind of node must be listed here to be
        // changed.
        std::vector<std::shared_ptr<DisplayObject>> nodes = group_->children();
        nodes.insert(nodes.end(), {group_, bitmap_, field_, clip_, shadowed_, masked_, mask_});
        return nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
    }

    void note(const std::string& what, const DisplayObject& node) { log_ += what + " " + node.name() + "; "; }

    // The node is picked before the case, even for the cases that ignore it and work on the group,
    // the field, the clip or the bitmap. pick(14) gives 0 to 13, so the default branch is the
    // fourteenth case and has the same chance as the others.
    void changeOnce() {
        auto node = anyNode();
        switch (pick(14)) {
            case 0:
                note("move by whole pixels", *node);
                // Gives -10 to 10, so the move may be nothing at all. A fraction the position
                // already has is kept. Nothing holds a node on the stage, so it may wander across
                // the edge and back.
                node->setX(node->x() + pick(21) - 10);
                node->setY(node->y() + pick(21) - 10);
                break;
            case 1:
                note("move within a pixel", *node);
                node->setX(node->x() + between(-3, 3));
                break;
            case 2:
                note("turn and scale", *node);
                node->setRotation(node->rotation() + between(-30, 30));
                // The turn adds to the present rotation, but the scale replaces the old one.
                // Multiplying instead would let a node shrink to nothing or outgrow the stage over
                // many frames.
                node->setScaleX(between(0.6, 1.6));
                break;
            case 3:
                note("alpha", *node);
                // One time in three the node becomes fully opaque again; otherwise nearly every
                // node would end up translucent in a long run.
                node->setAlpha(pick(3) == 0 ? 1.0 : between(0, 1));
                break;
            case 4:
                note("visibility", *node);
                node->setVisible(!node->visible());
                break;
            case 5:
                // The group starts with four children and grows to eight; from there a removal
                // brings it to seven and the next turn adds again. The number of nodes thus stays
                // bounded over the 150 frames.
                if (group_->numChildren() < 8) {
                    log_ += "add; ";
                    // The largest sum is 0xFFFFFE, so the colour stays within 24 bits.
                    place(group_, box(0x808080 + static_cast<std::uint32_t>(pick(0x7F7F7F)), between(4, 30),
                                      between(4, 20), pick(2) == 0));
                } else {
                    log_ += "remove; ";
                    group_->removeChildAt(pick(group_->numChildren()));
                }
                break;
            case 6:
                if (group_->numChildren() > 1) {
                    log_ += "reorder; ";
                    // Both indices are drawn separately and may be equal, in which case the order
                    // stays as it was although the log says reorder.
                    group_->setChildIndex(*group_->getChildAt(pick(group_->numChildren())),
                                          pick(group_->numChildren()));
                }
                break;
            case 7:
                log_ += "text; ";
                // "Bet" may follow "Bet", so setting an equal text occurs here as well as a real
                // change.
                field_->setText(pick(2) == 0 ? "Win " + std::to_string(pick(1000)) : "Bet");
                break;
            case 8:
                note("cache", *node);
                node->setCacheAsBitmap(!node->cacheAsBitmap());
                break;
            case 9:
                log_ += "frame; ";
                clip_->gotoAndStop(1 + pick(3));
                break;
            case 10:
                log_ += "pixels; ";
                // This writes into the pixels behind the bitmap node and calls no setter on the
                // node, so the renderer has to notice a change in the data itself. At 7 the 2 by 2
                // rectangle reaches past the 8 by 8 picture.
                bitmap_->bitmapData()->fillRect(
                    {static_cast<double>(pick(8)), static_cast<double>(pick(8)), 2, 2},
                    0xFF000000 | static_cast<std::uint32_t>(pick(0xFFFFFF)));
                break;
            case 11:
                note("filters", *node);
                // Switches between no filter and one shadow. The node that starts with a shadow
                // loses it the first time and later gets this one, which differs in distance,
                // angle and colour.
                node->setFilters(node->filters().empty()
                                     ? DisplayObject::Filters{std::make_shared<display::DropShadowFilter>(
                                           2, 90, 0x000040, 0.8, 3, 3)}
                                     : DisplayObject::Filters{});
                break;
            case 12:
                note("blend", *node);
                node->setBlendMode(node->blendMode() == display::BlendMode::normal
                                       ? display::BlendMode::multiply
                                       : display::BlendMode::normal);
                break;
            default:
                log_ += "redraw; ";
                // Applies to plain shapes; for other nodes the log entry is written but nothing is
                // drawn. The circle is added to what the shape already shows and may reach past
                // its old edges, so the bounds can grow.
                if (auto* shape = dynamic_cast<Shape*>(node.get())) {
                    shape->graphics().beginFill(static_cast<std::uint32_t>(pick(0xFFFFFF)));
                    shape->graphics().drawCircle(between(0, 20), between(0, 20), between(2, 8));
                    shape->graphics().endFill();
                }
                break;
        }
    }

    std::mt19937 random_;
    std::shared_ptr<Stage> stage_ = Stage::create();
    std::shared_ptr<Sprite> group_;
    std::shared_ptr<Bitmap> bitmap_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<MovieClip> clip_;
    std::shared_ptr<Shape> shadowed_;
    std::shared_ptr<Shape> masked_;
    std::shared_ptr<Shape> mask_;
    std::string log_;
};

class IncrementalRenderTest : public ::testing::TestWithParam<unsigned> {
protected:
    // The engine is installed for the whole process, and before the test body creates its text
    // field. TearDown removes it so that later tests don't measure with it.
    void SetUp() override { display::TextEngine::install(engine_); }
    void TearDown() override { display::TextEngine::install(nullptr); }

    std::shared_ptr<PangoTextEngine> engine_ = std::make_shared<PangoTextEngine>();
};

TEST_P(IncrementalRenderTest, KeptFrameEqualsAFreshRenderAfterEveryFrame) {
    RandomScene scene(GetParam());
    // One renderer serves all frames, since what it carries over from one to the next is under
    // test. The Rasteriser below is new each time and so has nothing kept.
    StageRenderer renderer(engine_->painter());
    for (int frame = 0; frame < 150; ++frame) {
        // Frame 0 compares the untouched scene, so a mismatch there comes from drawing and not
        // from a change.
        if (frame > 0) {
            scene.change();
        }
        renderer.renderStage(scene.stage(), 0x102030);
        const auto fresh = Rasteriser(engine_->painter()).renderStage(scene.stage(), 0x102030);
        const std::string difference = firstDifference(renderer.frame(), *fresh);
        if (!difference.empty()) {
            const auto folder = std::filesystem::path(::testing::TempDir());
            PngWriter::write(renderer.frame(), folder / "incremental-kept.png");
            PngWriter::write(*fresh, folder / "incremental-fresh.png");
            // The map is black where both agree, grey for a distance of 1 or 2 and white beyond
            // the tolerance, so small deviations around a fault can be seen too.
            BitmapData where(WIDTH, HEIGHT, false, 0xFF000000);
            for (int y = 0; y < HEIGHT; ++y) {
                for (int x = 0; x < WIDTH; ++x) {
                    const int d = channelDistance(renderer.frame().getPixel32(x, y), fresh->getPixel32(x, y));
                    where.setPixel32(x, y, d > TOLERANCE ? 0xFFFFFFFF : d > 0 ? 0xFF606060 : 0xFF000000);
                }
            }
            PngWriter::write(where, folder / "incremental-difference.png");
            // FAIL leaves the test here, as later frames would build on a picture already wrong.
            // The file names are fixed, so another failing seed overwrites the pictures.
            FAIL() << "frame " << frame << " differs " << difference << " after: " << scene.log()
                   << " (drawn in " << folder << ")";
        }
    }
}

// Six seeds of 150 frames make 900 comparisons.
INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalRenderTest, ::testing::Values(1U, 7U, 42U, 2024U, 31337U, 90210U));

TEST(StageRendererFrames, FrameWithoutChangeRedrawsNothingAndAChangeRedrawsItsArea) {
    const auto stage = Stage::create();
    stage->setStageSize(100, 60);
    auto shape = stage->addChild(box(0xFF0000, 10, 10, false));
    shape->setX(20);
    shape->setY(20);
    StageRenderer renderer;
    // Nothing is kept yet, so the first frame has to report the whole stage.
    ASSERT_EQ(renderer.renderStage(*stage), (std::vector<Rectangle>{{0, 0, 100, 60}}));
    EXPECT_TRUE(renderer.renderStage(*stage).empty());
    shape->setX(shape->x());
    EXPECT_TRUE(renderer.renderStage(*stage).empty()) << "a value set again changes nothing";
    shape->setX(60);
    const auto redrawn = renderer.renderStage(*stage);
    // The box moves from 20 to 30 across to 60 to 70, which leaves a gap of 30 pixels. The
    // assertion also guards the indexing below, which expects the old place first.
    ASSERT_EQ(redrawn.size(), 2U) << "the old and the new place, far apart, stay two rectangles";
    EXPECT_TRUE(redrawn[0].contains(20, 20) && redrawn[0].contains(29, 29)) << "the old place";
    EXPECT_TRUE(redrawn[1].contains(60, 20) && redrawn[1].contains(69, 29)) << "the new place";
    for (const auto& area : redrawn) {
        EXPECT_FALSE(area.contains(44, 25)) << "nothing between";
        // The box is 10 high, which leaves room for a margin of 2 pixels above and below.
        EXPECT_LE(area.height, 14);
    }
    const auto fresh = Rasteriser().renderStage(*stage);
    EXPECT_EQ(firstDifference(renderer.frame(), *fresh), "");
    // The stage has not changed since the last call, but the background shows wherever nothing
    // covers it, so the kept frame can't be reused.
    EXPECT_EQ(renderer.renderStage(*stage, 0x000000), (std::vector<Rectangle>{{0, 0, 100, 60}}))
        << "another background";
}

}  // namespace
}  // namespace platform::render
