#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ArtRuntimeFixture.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "support/ErrorText.hpp"

namespace platform::art {
namespace {

using art_test::ArtRuntimeFixture;
using display::Bitmap;
using display::DisplayObject;
using display::DisplayObjectContainer;
using display::MovieClip;
using display::Shape;
using display::Sprite;
using display::TextField;
using test_support::errorText;
using testing::ElementsAre;

// Keeps the order of the children, so comparisons cover the stacking order as well as the names.
std::vector<std::string> childNames(const DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (const auto& child : container.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Fails the test with the child's name when it is absent or of another type, and then returns
// null.
template <class Node>
std::shared_ptr<Node> childOf(const DisplayObjectContainer& container, std::string_view name) {
    auto node = std::dynamic_pointer_cast<Node>(container.getChildByName(name));
    EXPECT_NE(node, nullptr) << name;
    return node;
}

// The fixture package, its classes not registered.
class ArtPackageTest : public ArtRuntimeFixture {
protected:
    // Makes the node and checks its type in one step; the result is null when the symbol gives
    // another kind of node.
    template <class Node>
    std::shared_ptr<Node> instance(std::string_view className) {
        auto node = std::dynamic_pointer_cast<Node>(package.createInstance(className));
        EXPECT_NE(node, nullptr) << className;
        return node;
    }

    // Each test gets its own package, so warnings and the record of made nodes start empty.
    ArtPackage package{table(), classes};
};

TEST_F(ArtPackageTest, AClipGetsItsFramesLabelsAndKeyframesAsItsTimeline) {
    const auto scores = instance<MovieClip>(kScores);
    EXPECT_EQ(scores->totalFrames(), 3);
    EXPECT_THAT(scores->currentLabels(),
                ElementsAre(MovieClip::FrameLabel{"Blank", 1}, MovieClip::FrameLabel{"Bust", 2}));

    // A new clip already shows frame 1 without having been told to go there.
    EXPECT_THAT(childNames(*scores), ElementsAre("plaque"));
    const auto plaque = childOf<Sprite>(*scores, "plaque");
    EXPECT_EQ(plaque->x(), 10);
    EXPECT_EQ(plaque->y(), 5);
    EXPECT_EQ(plaque->alpha(), 1);

    // The label stands for frame 2, where two more children join the plaque.
    scores->gotoAndStop("Bust");
    EXPECT_THAT(childNames(*scores), ElementsAre("plaque", "chip", "value"));
    // Keeping the node matters to code that holds a pointer to a child: changes made to it survive
    // the move to the next keyframe.
    EXPECT_EQ(scores->getChildByName("plaque"), plaque)
        << "placed on consecutive keyframes: moved, not made anew";
    EXPECT_EQ(plaque->alpha(), 0.5);
    EXPECT_EQ(plaque->x(), 10) << "what the place does not give comes from the declaration";
    const auto chip = childOf<Bitmap>(*scores, "chip");
    EXPECT_DOUBLE_EQ(chip->x(), 30);
    EXPECT_DOUBLE_EQ(chip->y(), 2);
    EXPECT_DOUBLE_EQ(chip->scaleX(), 2);
    EXPECT_DOUBLE_EQ(chip->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(chip->rotation(), 45);
    const display::Matrix m = chip->matrix();
    // The scale applies before the rotation: a = 2 cos 45 and b = 2 sin 45 are about 1.414, c =
    // -0.5 sin 45 and d = 0.5 cos 45 about -0.354 and 0.354. The comparison allows a tiny
    // difference because the sine and cosine are rounded.
    const double half = std::numbers::sqrt2 / 2;  // cos and sin of 45 degrees
    const double expected[] = {2 * half, 2 * half, -0.5 * half, 0.5 * half, 30, 2};
    const double actual[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "matrix entry " << i;
    }
    EXPECT_FALSE(childOf<TextField>(*scores, "value")->visible());

    scores->gotoAndStop(3);  // no keyframe: frame 2's content holds
    EXPECT_THAT(childNames(*scores), ElementsAre("plaque", "chip", "value"));
    // Going back must undo frame 2: the chip and the value leave, and the plaque remains.
    scores->gotoAndStop(1);
    EXPECT_THAT(childNames(*scores), ElementsAre("plaque"));
}

TEST_F(ArtPackageTest, ASpriteGetsItsChildrenNamedAndPlacedWithTheirDrawingReplayed) {
    const auto plaque = instance<Sprite>(kPlaque);
    // A MovieClip would also pass as a Sprite, so the instance helper alone does not show that
    // this symbol has no timeline.
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(plaque), nullptr);
    EXPECT_THAT(childNames(*plaque), ElementsAre("background", "minVal"));

    // The drawing is repeated by hand and the recorded commands are compared, so the order, the
    // arguments and the values filled in by default must match exactly.
    display::Graphics expected;
    expected.lineStyle(2, 0xFFFFFF, 0.5);
    expected.beginGradientFill(display::GradientType::linear, {0x003300, 0x006600}, {1, 0.8}, {0, 255},
                               display::Matrix::createGradientBox(80, 30, std::numbers::pi / 2));
    expected.drawRoundRect(0, 0, 80, 30, 6, 6);
    expected.endFill();
    expected.beginFill(0xFFCC00);
    expected.drawCircle(70, 15, 4);
    expected.lineStyle();
    expected.moveTo(0, 30);
    expected.lineTo(80, 30);
    expected.curveTo(40, 40, 0, 30);
    EXPECT_EQ(childOf<Shape>(*plaque, "background")->graphics().commands(), expected.commands());
}

TEST_F(ArtPackageTest, ATextFieldGetsItsTextFormatBoxAndAutoSize) {
    // The plaque is a temporary that is released after this statement; the returned pointer keeps
    // the field itself alive.
    const auto minVal = childOf<TextField>(*instance<Sprite>(kPlaque), "minVal");
    EXPECT_EQ(minVal->text(), "Min");
    const display::TextFormat& format = minVal->getTextFormat();
    EXPECT_EQ(format.font, "_sans");
    EXPECT_EQ(format.size, 11);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.align, display::TextAlign::center);
    EXPECT_EQ(minVal->x(), 4);
    EXPECT_EQ(minVal->y(), 6);
    EXPECT_EQ(minVal->width(), 72);
    EXPECT_EQ(minVal->height(), 18);
    EXPECT_EQ(minVal->autoSize(), display::TextFieldAutoSize::none);

    const auto scores = instance<MovieClip>(kScores);
    // The value field is placed from frame 2 on, so it cannot be found on the new clip's first
    // frame.
    scores->gotoAndStop(2);
    const auto value = childOf<TextField>(*scores, "value");
    EXPECT_EQ(value->getTextFormat().font, "Arial");
    EXPECT_EQ(value->getTextFormat().size, 12);
    EXPECT_EQ(value->autoSize(), display::TextFieldAutoSize::left);
}

TEST_F(ArtPackageTest, BitmapsOfOneSymbolShareOneBitmapDataWithTheSymbolsPixels) {
    const auto first = instance<Bitmap>("ChipFace");
    const auto second = instance<Bitmap>("ChipFace");
    ASSERT_NE(first->bitmapData(), nullptr);
    EXPECT_EQ(first->bitmapData(), second->bitmapData());
    EXPECT_TRUE(first->smoothing());

    const auto scores = instance<MovieClip>(kScores);
    scores->gotoAndStop(2);
    EXPECT_EQ(childOf<Bitmap>(*scores, "chip")->bitmapData(), first->bitmapData()) << "a bitmap child too";

    const PixelBuffer pixels = table().findSymbol("Chip")->bitmap()->pixels();
    const display::BitmapData& data = *first->bitmapData();
    ASSERT_EQ(data.width(), 4);
    ASSERT_EQ(data.height(), 4);
    EXPECT_TRUE(std::equal(pixels.pixels.begin(), pixels.pixels.end(), data.data()));
}

TEST_F(ArtPackageTest, InstancesAreNestedSymbolNodesAndTheMainTimelineIsAClip) {
    // Nested symbols are complete in themselves: the plaque inside Scores has the same children as
    // one made directly.
    const auto plaque = childOf<Sprite>(*instance<MovieClip>(kScores), "plaque");
    EXPECT_THAT(childNames(*plaque), ElementsAre("background", "minVal"));

    const auto root = package.createRoot();
    EXPECT_EQ(root->totalFrames(), 2);
    // Frame 1 has no keyframe and therefore no content, yet the root still counts two frames.
    EXPECT_EQ(root->numChildren(), 0) << "its first keyframe is frame 2";
    root->gotoAndStop(2);
    const auto scores = childOf<MovieClip>(*root, "scores");
    EXPECT_EQ(scores->x(), 100);
    EXPECT_EQ(scores->totalFrames(), 3);
}

TEST_F(ArtPackageTest, DocumentsAndSoundsAreGivenByTheirOwnCalls) {
    const xml::Node rules = package.document("TableRules");
    EXPECT_EQ(rules.name(), "rules");
    EXPECT_EQ(rules.attributeOr("max", ""), "500");
    EXPECT_EQ(rules.parent(), xml::Node()) << "the root of a document of its own";

    // The path is taken from the table itself, since it depends on where the fixture folder lies.
    const SoundEntry deal{.id = "Deal",
                          .className = "SND_Deal",
                          .path = table().findSymbol("Deal")->sound()->path,
                          .durationMs = 120};
    EXPECT_EQ(package.soundEntry("SND_Deal"), deal);
    // A sound is found by its symbol id as well as by its class name; createInstance and
    // hasDefinition do not accept ids.
    EXPECT_EQ(package.soundEntry("Deal"), deal);
    EXPECT_THAT(package.sounds(), ElementsAre(deal));
    EXPECT_EQ(deal.path.filename(), "deal.wav");
    EXPECT_EQ(package.loadInfo().values.at("group"), "Table");
}

TEST_F(ArtPackageTest, HasDefinitionForExportedSymbolsOfEveryKind) {
    // One exported name for each kind: clip, sprite, bitmap, sound and document.
    for (const char* name : {kScores, kPlaque, "ChipFace", "SND_Deal", "TableRules"}) {
        EXPECT_TRUE(package.hasDefinition(name)) << name;
    }
    // Ids, classes and unexported symbols are no definitions.
    for (const char* name : {"Scores", kScoreClip, "Marker", "fixture.TableRoot", ""}) {
        EXPECT_FALSE(package.hasDefinition(name)) << name;
    }
}

TEST_F(ArtPackageTest, AskingForWhatThePackageDoesNotHaveIsAnErrorNamingTheClass) {
    // Every message begins with the package's name, so the cases list just what follows it.
    const std::string prefix = "art package \"fixture_table\": ";
    struct Case {
        std::function<void()> ask;
        std::string error;
    };
    // createInstance tells an unknown name from a symbol of the wrong kind and, for the latter,
    // names the symbol's id and the call to use instead. soundEntry gives the same message for
    // both. "Scores" fails because it is an id and not an exported class name.
    const Case cases[] = {
        {[&] { package.createInstance("brx.Missing"); },
         "class \"brx.Missing\" is not exported by the package"},
        {[&] { package.createInstance("Scores"); }, "class \"Scores\" is not exported by the package"},
        {[&] { package.createInstance("SND_Deal"); },
         "sound \"Deal\" is no display symbol: ask for it as a sound entry"},
        {[&] { package.createInstance("TableRules"); },
         "document \"Rules\" is no display symbol: ask for it as a document"},
        {[&] { package.document("ChipFace"); }, "class \"ChipFace\" is no document"},
        {[&] { package.soundEntry("ChipFace"); }, "class \"ChipFace\" is no sound of the package's"},
        {[&] { package.soundEntry("brx.Missing"); }, "class \"brx.Missing\" is no sound of the package's"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorText(c.ask), prefix + c.error);
    }
}

TEST_F(ArtPackageTest, IsInstanceOfKnowsTheSymbolEachNodeWasMadeFrom) {
    const auto scores = instance<MovieClip>(kScores);
    // Frame 2 is needed for the chip and the value, whose nodes the cases use.
    scores->gotoAndStop(2);
    const auto plaque = scores->getChildByName("plaque");
    const auto root = package.createRoot();
    struct Case {
        std::shared_ptr<DisplayObject> node;
        std::string name;
        bool expected;
    };
    // A node matches by its exported class, by its symbol id and by the class its symbol names,
    // even though that class is not registered. An empty name matches nothing, not even a symbol
    // that has no class. Nodes placed by a timeline count like those asked for directly, and a
    // Sprite made outside the package matches nothing here.
    const Case cases[] = {
        {scores, kScores, true},
        {scores, "Scores", true},
        {scores, kScoreClip, true},
        {scores, kPlaque, false},
        {scores->getChildByName("chip"), "", false},  // a bitmap has no class name to match
        {plaque, kPlaque, true},
        {plaque, "Plaque", true},
        {plaque, kScores, false},
        {scores->getChildByName("chip"), "ChipFace", true},
        {scores->getChildByName("value"), "value", false},  // a text field is of no symbol
        {root, "fixture.TableRoot", true},
        {Sprite::create(), kPlaque, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(package.isInstanceOf(*c.node, c.name), c.expected) << c.node->name() << " / " << c.name;
    }

    // Built from the same table, so the symbols are equal; what differs is the package's own
    // record of the nodes it made.
    ArtPackage other(table(), classes);
    EXPECT_FALSE(other.isInstanceOf(*scores, kScores)) << "made by the first package, not the second";
}

TEST_F(ArtPackageTest, ReleasedNodesLeaveTheRecordAndTheOnesKeptStayInIt) {
    std::vector<std::shared_ptr<DisplayObject>> kept;
    for (int i = 0; i < 500; ++i) {
        auto node = package.createInstance("ChipFace");
        // Keeps i = 0, 50, up to 450, which is 10 of the 500 nodes. The others are released at the
        // end of their round, so later nodes may take over their addresses; clearing out the
        // released ones must not lose those still held.
        if (i % 50 == 0) {
            kept.push_back(std::move(node));
        }
    }
    for (const auto& node : kept) {
        EXPECT_TRUE(package.isInstanceOf(*node, "ChipFace"));
    }
}

TEST_F(ArtPackageTest, AClassThatIsNotRegisteredGivesAPlainNodeAndOneWarning) {
    instance<MovieClip>(kScores);
    // A second clip of the same class must not repeat the warning.
    instance<MovieClip>(kScores);
    package.createRoot();
    // The warnings stand in the order in which the classes were first needed: the clip's before
    // the main timeline's. A missing class is no error, as both requests above still gave a
    // MovieClip.
    EXPECT_THAT(
        package.warnings(),
        ElementsAre("clip \"Scores\": class \"brx.corvid.tablegames.silverdeal.ScoreClip\" is not "
                    "registered; made as a plain MovieClip",
                    "timeline: class \"fixture.TableRoot\" is not registered; made as a plain MovieClip"));
}

}  // namespace
}  // namespace platform::art
