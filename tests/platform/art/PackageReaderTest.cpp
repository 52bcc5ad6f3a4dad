/*
 * Reads one fixture art package and checks the model that comes back, from package data and
 * symbols down to drawing commands, clip keyframes and the main timeline. Tests using the fixture
 * class share a single const model, parsed on first use, and reach its symbols by id through a
 * helper. Because they all see the same object, several checks compare addresses rather than
 * values. One test parses the same package again from text and compares the two models. The last
 * two need no fixture and check the errors for a missing file and for an endless one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ArtFixture.hpp"
#include "platform/art/PackageReader.hpp"

namespace platform::art {
namespace {

using Op = DrawCommand::Op;

// The fixture package, read once for all the tests that only look at it.
class PackageReaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the constructor only takes the
    // address of the shared model and parses nothing itself after the first test.
    PackageReaderTest() : package_(&fixture()) {}

    static const PackageModel& fixture() {
        // A function-local static is initialised on the first call and lives until the program
        // ends, which keeps package_ valid in every test. If readFile throws, the static stays
        // uninitialised and the next test tries the read again.
        static const PackageModel package =
            PackageReader::readFile(art_test::tableFolder() / "table.art.xml");
        return package;
    }

    // Returns a reference into the shared package, not a copy, so its address can be compared with
    // what other lookups return.
    const SymbolModel& symbol(std::string_view id) const {
        const SymbolModel* found = package_->findSymbol(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    const PackageModel* package_;
};

TEST_F(PackageReaderTest, ReadsThePackageDataAndItsLoadInformation) {
    EXPECT_EQ(package_->name, "fixture_table");
    EXPECT_EQ(package_->version, "38.0.0.2-en");
    EXPECT_EQ(package_->folder, std::filesystem::canonical(art_test::tableFolder()));
    EXPECT_EQ(package_->loadInfo.soundIds, std::vector<std::string>{"Deal"});
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(package_->loadInfo.values, (decltype(package_->loadInfo.values){{"group", "Table"}}));
}

TEST_F(PackageReaderTest, KeepsSymbolsInPackageOrderFoundByIdOrByExportName) {
    std::vector<std::string> ids;
    std::vector<SymbolModel::Kind> kinds;
    for (const SymbolModel& s : package_->symbols) {
        ids.push_back(s.id);
        kinds.push_back(s.kind());
    }
    using Kind = SymbolModel::Kind;
    EXPECT_EQ(ids, (std::vector<std::string>{"Chip", "Marker", "Deal", "Rules", "Plaque", "Scores"}));
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::bitmap, Kind::bitmap, Kind::sound, Kind::document, Kind::sprite,
                                        Kind::clip}));

    // Compares addresses: the lookup by export name must return the very element that the lookup
    // by id returns, not an equal copy.
    EXPECT_EQ(package_->findExport("brx.corvid.tablegames.silverdeal.Scores"), &symbol("Scores"));
    EXPECT_EQ(package_->findExport("Scores"), nullptr);  // an id is no export name
    EXPECT_EQ(package_->findSymbol("ChipFace"), nullptr);
    // Unexported symbols are not found by the empty name.
    EXPECT_EQ(symbol("Marker").exportName, "");
    EXPECT_EQ(package_->findExport(""), nullptr);
}

TEST_F(PackageReaderTest, DecodesBitmapsFromFilesAndFromEmbeddedData) {
    const BitmapModel& chip = *symbol("Chip").bitmap();
    EXPECT_EQ(chip.fileName, "chip.png");
    EXPECT_TRUE(chip.smoothing);
    EXPECT_EQ(chip.pixels().width, 4u);
    EXPECT_EQ(chip.pixels().height, 4u);
    // The last pixel of the 4x4 bitmap, premultiplied: straight (250, 128, 6) at alpha 127 gives
    // 250 * 127 / 255 = 124.5, rounded to 125 (0x7D), then 64 (0x40) and 3.
    EXPECT_EQ(chip.pixels().at(3, 3), 0x7F7D4003u);

    const BitmapModel& marker = *symbol("Marker").bitmap();
    // Embedded pixels come from no file, so the name stays empty.
    EXPECT_EQ(marker.fileName, "");
    EXPECT_FALSE(marker.smoothing);
    EXPECT_EQ(marker.pixels().pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0x80000080, 0x00000000, 0xFFFF0000}));
}

TEST_F(PackageReaderTest, ReadsSoundsAsFilesBesideThePackage) {
    const SoundModel& deal = *symbol("Deal").sound();
    EXPECT_EQ(symbol("Deal").exportName, "SND_Deal");
    EXPECT_EQ(deal.fileName, "deal.wav");
    // fileName keeps the plain name, while path is the canonical location, so the expected value
    // has to be made canonical too.
    EXPECT_EQ(deal.path, std::filesystem::canonical(art_test::tableFolder() / "deal.wav"));
    EXPECT_EQ(deal.durationMs, 120u);
}

TEST_F(PackageReaderTest, KeepsAnEmbeddedDocumentAsARootOfItsOwn) {
    const xml::Node& rules = *symbol("Rules").document();
    EXPECT_EQ(rules.toString(),
              R"(<rules min="1" max="500"><rule id="split" pays="17">Two numbers</rule></rules>)");
    // An empty parent shows that the node is not hanging below an element of the package's own
    // XML.
    EXPECT_TRUE(rules.parent().empty());
}

TEST_F(PackageReaderTest, ReadsASpritesShapeCommandsInOrderAndItsTextField) {
    const SpriteModel& plaque = *symbol("Plaque").sprite();
    EXPECT_EQ(plaque.className, "");
    // ASSERT rather than EXPECT: the test must stop here on a wrong count, since children[0] and
    // children[1] are indexed below.
    ASSERT_EQ(plaque.children.size(), 2u);

    const ChildModel& background = plaque.children[0];
    EXPECT_EQ(background.kind, ChildModel::Kind::shape);
    EXPECT_EQ(background.name, "background");
    EXPECT_EQ(background.transform, TransformModel{});
    // Fields left out of a designated initialiser take their defaults, so the comparison also
    // fails if the reader sets a field that a command should not carry.
    const std::vector<DrawCommand> expected{
        {.op = Op::line, .line = {.thickness = 2, .color = 0xFFFFFF, .alpha = 0.5}},
        {.op = Op::fill,
         .fill = {.type = FillStyle::Type::linear,
                  .colors = {0x003300, 0x006600},
                  .alphas = {1, 0.8},
                  .ratios = {0, 255},
                  .boxWidth = 80,
                  .boxHeight = 30,
                  .boxRotation = 90}},
        // The corner height is the corner width when not given.
        {.op = Op::roundRect, .width = 80, .height = 30, .ellipseWidth = 6, .ellipseHeight = 6},
        {.op = Op::endFill},
        {.op = Op::fill, .fill = {.color = 0xFFCC00, .alpha = 1}},
        {.op = Op::circle, .x = 70, .y = 15, .radius = 4},
        {.op = Op::noLine},
        {.op = Op::moveTo, .x = 0, .y = 30},
        {.op = Op::lineTo, .x = 80, .y = 30},
        {.op = Op::curveTo, .x = 0, .y = 30, .controlX = 40, .controlY = 40},
    };
    // Vector equality checks the order as well as the content, and order matters here: a line or
    // fill style comes before the shapes it applies to.
    EXPECT_EQ(background.drawing, expected);

    const ChildModel& minVal = plaque.children[1];
    EXPECT_EQ(minVal.kind, ChildModel::Kind::text);
    EXPECT_EQ(minVal.transform, (TransformModel{.x = 4, .y = 6}));
    EXPECT_EQ(minVal.text, (TextFieldModel{.text = "Min",
                                           .size = 11,
                                           .color = 0xFFFFFF,
                                           .bold = true,
                                           .align = TextFieldModel::Align::center,
                                           .width = 72,
                                           .height = 18}));
}

TEST_F(PackageReaderTest, ReadsAClipsChildrenAndPlacesThemFrameByFrame) {
    const ClipModel& scores = *symbol("Scores").clip();
    EXPECT_EQ(scores.className, "brx.corvid.tablegames.silverdeal.ScoreClip");
    EXPECT_EQ(scores.frameCount, 3u);

    const ChildModel& plaque = *scores.findChild("plaque");
    EXPECT_EQ(plaque.kind, ChildModel::Kind::instance);
    EXPECT_EQ(plaque.symbolId, "Plaque");
    EXPECT_EQ(scores.findChild("chip")->kind, ChildModel::Kind::bitmap);
    EXPECT_EQ(scores.findChild("chip")->symbolId, "Chip");
    EXPECT_EQ(scores.findChild("value")->text,
              (TextFieldModel{
                  .font = "Arial", .width = 40, .height = 20, .autoSize = TextFieldModel::AutoSize::left}));

    // Placements start from the declared transform and change only what they give.
    const std::vector<FrameModel> expected{
        {.index = 1, .label = "Blank", .placements = {{"plaque", {.x = 10, .y = 5}}}},
        {.index = 2,
         .label = "Bust",
         .placements = {{"plaque", {.x = 10, .y = 5, .alpha = 0.5}},
                        {"chip", {.x = 30, .y = 2, .scaleX = 2, .scaleY = 0.5, .rotation = 45}},
                        {"value", {.visible = false}}}},
    };
    // The clip has three frames but only two keyframes, so a frame that changes nothing gets no
    // entry of its own.
    EXPECT_EQ(scores.keyframes, expected);
}

TEST_F(PackageReaderTest, AFrameShowsTheKeyframeAtOrBeforeIt) {
    const ClipModel& scores = *symbol("Scores").clip();
    EXPECT_EQ(scores.keyframeAt(1), &scores.keyframes[0]);
    EXPECT_EQ(scores.keyframeAt(2), &scores.keyframes[1]);
    // Frame 3 has no keyframe, so the one on frame 2 still holds. Frames count from 1 to
    // frameCount, which makes 0 and 4 out of range, and both give null.
    EXPECT_EQ(scores.keyframeAt(3), &scores.keyframes[1]);
    EXPECT_EQ(scores.keyframeAt(0), nullptr);
    EXPECT_EQ(scores.keyframeAt(4), nullptr);

    // The result is the frame number, not the position in keyframes: "Bust" is keyframes[1] but
    // sits on frame 2.
    EXPECT_EQ(scores.frameOfLabel("Bust"), 2u);
    EXPECT_EQ(scores.frameOfLabel("Win"), std::nullopt);
    EXPECT_EQ(scores.frameOfLabel(""), std::nullopt);  // frames without a label do not match it

    // The main timeline's first keyframe is on frame 2: frame 1 shows nothing.
    EXPECT_EQ(package_->root.keyframeAt(1), nullptr);
    EXPECT_EQ(package_->root.keyframeAt(2), &package_->root.keyframes[0]);
}

TEST_F(PackageReaderTest, ResolvesTheMainTimelinesInstanceByExportNameToTheSymbolsId) {
    const ClipModel& root = package_->root;
    EXPECT_EQ(root.className, "fixture.TableRoot");
    EXPECT_EQ(root.frameCount, 2u);
    ASSERT_EQ(root.children.size(), 1u);
    // The stored reference is the id, so it can be passed to findSymbol; findExport would not find
    // "Scores".
    EXPECT_EQ(root.children[0].symbolId, "Scores");
    EXPECT_EQ(root.children[0].transform, (TransformModel{.x = 100, .y = 50}));
}

TEST_F(PackageReaderTest, ReadsTheSameFromTextWithABaseFolder) {
    // Text has no location of its own, so the folder is passed in for resolving the bitmap and
    // sound files it names.
    const PackageModel fromText = PackageReader::readText(
        art_test::fileText(art_test::tableFolder() / "table.art.xml"), art_test::tableFolder());
    // This is a second, separate model, so contents are compared here and not addresses.
    EXPECT_EQ(fromText.root, package_->root);
    EXPECT_EQ(*fromText.findSymbol("Chip")->bitmap(), *symbol("Chip").bitmap());
    EXPECT_EQ(*fromText.findSymbol("Deal")->sound(), *symbol("Deal").sound());
}

TEST(PackageReaderFileTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
    const std::filesystem::path missing = art_test::tableFolder() / "missing.art.xml";
    try {
        PackageReader::readFile(missing);
        // Reached only if nothing was thrown. FAIL ends the test as failed, so a read that
        // succeeds cannot pass unnoticed.
        FAIL() << "read a missing file";
    } catch (const ArtError& error) {
        // The prefix holds just the file's name, since no package name could be read, and the full
        // path follows in the reason.
        EXPECT_EQ(std::string(error.what()),
                  "art package \"missing.art.xml\": cannot read " + missing.string());
    }
}

// A file whose size is not known beforehand is held to the cap while it is read, not read to its end.
TEST(PackageReaderFileTest, AFileOfUnknownSizeIsRefusedOnceItPassesTheCap) {
    try {
        // /dev/zero supplies bytes without end, so only the cap of 100000 passed here makes the
        // read stop.
        PackageReader::readFile("/dev/zero", 100000);
        FAIL() << "read an endless file";
    } catch (const ArtError& error) {
        EXPECT_EQ(std::string(error.what()), "art package \"zero\": /dev/zero is larger than 100000 bytes");
    }
}

}  // namespace
}  // namespace platform::art
