/*
 * Exercises an ArtLibrary through the life of a package: loading runs the root's first frame,
 * lookups then find the package's symbols ahead of registered classes, and unloading stops its
 * clips and withdraws its names. The tests load the fixture table package, or a small one written
 * to a temporary folder, and move time on only by calling tick(). What the root did is read from
 * rootLog, which its LoggingClip fills, and failures are compared as error text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtRuntimeFixture.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/Bitmap.hpp"
#include "support/ErrorText.hpp"
#include "support/LogLines.hpp"
#include "support/TempFolder.hpp"

namespace platform::art {
namespace {

using art_test::ArtRuntimeFixture;
using art_test::LoggingClip;
using display::MovieClip;
using display::Sprite;
using test_support::errorText;
using testing::ElementsAre;
using testing::IsEmpty;

// A node of a class that no package exports, which notes when it is told it is ready.
class Felt : public Sprite, public SymbolClass {
public:
    void symbolReady() override { ready = true; }

    bool ready = false;
};

// A main timeline whose frame 1 script fails.
class FailingRoot : public MovieClip, public SymbolClass {
public:
    // Only attaches the script; the throw comes later, when frame 1 runs, which happens inside
    // load().
    void symbolReady() override {
        addFrameScript(1, [] { throw std::runtime_error("no table"); });
    }
};

// One null check covers both a missing child and a child that is no MovieClip. It is an EXPECT
// because gtest's ASSERT macros need a function returning void, so after a failure the caller
// still receives null.
std::shared_ptr<MovieClip> clipChild(const display::DisplayObjectContainer& parent, std::string_view name) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(parent.getChildByName(name));
    EXPECT_NE(clip, nullptr) << name;
    return clip;
}

// The fixture package's main timeline names fixture.TableRoot, registered here as a LoggingClip.
class ArtLibraryTest : public ArtRuntimeFixture {
protected:
    // Runs after library has been built from classes, so the library has to see classes registered
    // later; several tests add more of them in their bodies.
    ArtLibraryTest() {
        classes.add("fixture.TableRoot", [this] { return std::make_shared<LoggingClip>(rootLog); });
    }

    // Each call loads the package anew: two calls give two distinct packages whose symbols are
    // told apart.
    LoadedPackage loadTable() { return library.load(art_test::tableFolder() / "table.art.xml"); }

    std::vector<std::string> rootLog;
    ArtLibrary library{classes};
};

TEST_F(ArtLibraryTest, LoadGivesThePackageAndItsRootAfterTheFirstFrameHasRun) {
    const LoadedPackage loaded = loadTable();
    EXPECT_EQ(loaded.package->name(), "fixture_table");
    EXPECT_THAT(library.packages(), ElementsAre(loaded.package));
    ASSERT_NE(std::dynamic_pointer_cast<LoggingClip>(loaded.root), nullptr);
    EXPECT_EQ(loaded.root->currentFrame(), 1);
    // No tick() has been called yet, so both entries come from load() itself, with symbolReady
    // ahead of the frame script.
    EXPECT_THAT(rootLog, ElementsAre("ready:", "1:")) << "frame 1's script has run, before any tick";

    tick();
    EXPECT_EQ(loaded.root->currentFrame(), 2) << "the first tick moves on: frame 1 does not run twice";
    EXPECT_THAT(rootLog, ElementsAre("ready:", "1:", "2:scores"));
    EXPECT_EQ(loaded.package->loadInfo().values.at("group"), "Table");
    EXPECT_THAT(loaded.package->sounds(), ElementsAre(library.soundEntry("SND_Deal")));
}

TEST_F(ArtLibraryTest, APictureIsDecodedWhenFirstReadAndOneThatCannotBeStaysClearWithAWarning) {
    const test_support::TempFolder folder;
    std::vector<std::uint8_t> broken = art_test::fileBytes(art_test::tableFolder() / "chip.png");
    // XOR with a nonzero value is certain to change the byte, whatever it held.
    broken[50] ^= 0x55;  // inside the compressed pixels: the header is sound
    folder.write("broken.png", std::string(broken.begin(), broken.end()));
    std::filesystem::copy_file(art_test::tableFolder() / "chip.png", folder.path() / "chip.png");
    library.load(PackageReader::readText(R"(<artPackage format="1" name="pictures">
        <bitmap id="good" export="Good" file="chip.png"/><bitmap id="bad" export="Bad" file="broken.png"/>
        </artPackage>)",
                                         folder.path()));
    // Captures from here on, so the empty check below covers creating both bitmaps and reading a
    // width, none of which may decode.
    const test_support::LogLines log;
    const auto good = std::dynamic_pointer_cast<display::Bitmap>(library.createInstance("Good"));
    const auto bad = std::dynamic_pointer_cast<display::Bitmap>(library.createInstance("Bad"));
    ASSERT_NE(good, nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->bitmapData()->width(), 4);
    EXPECT_THAT(log.lines, IsEmpty()) << "nothing decoded yet";
    // Reading a pixel is what forces the decode. The broken picture then reads as 0, fully clear,
    // instead of throwing, and leaves exactly one warning.
    EXPECT_EQ(good->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bad->bitmapData()->getPixel32(0, 0), 0u);
    EXPECT_THAT(log.lines,
                ElementsAre(testing::StartsWith(
                    "warn ArtLibrary: bitmap \"bad\" cannot be decoded: corrupt or truncated PNG data (")));
}

TEST_F(ArtLibraryTest, ClassesAreLookedUpInTheLoadedPackagesFirstThenAmongTheRegisteredClasses) {
    const LoadedPackage first = loadTable();
    const LoadedPackage second = loadTable();
    classes.add<Sprite>(kScores);  // exported too: the package's symbol wins
    classes.add<Felt>("game.Felt");

    const auto scores = library.createInstance(kScores);
    // A plain Sprite, which the registered class would give, fails this cast, so a non-null result
    // proves the symbol was used.
    EXPECT_NE(std::dynamic_pointer_cast<MovieClip>(scores), nullptr);
    EXPECT_TRUE(first.package->isInstanceOf(*scores, kScores)) << "the first package loaded";
    EXPECT_FALSE(second.package->isInstanceOf(*scores, kScores));
    EXPECT_TRUE(library.isInstanceOf(*scores, kScores));

    const auto felt = std::dynamic_pointer_cast<Felt>(library.createInstance("game.Felt"));
    ASSERT_NE(felt, nullptr);
    // A registered class is told it is ready even though no symbol stands behind it.
    EXPECT_TRUE(felt->ready);
    EXPECT_FALSE(library.isInstanceOf(*felt, "game.Felt")) << "made from no symbol";

    // One name of each kind: an exported clip, a registered class, a document and a sound.
    for (const char* name : {kScores, "game.Felt", "TableRules", "SND_Deal"}) {
        EXPECT_TRUE(library.hasDefinition(name)) << name;
    }
    EXPECT_FALSE(library.hasDefinition("game.Missing"));
    EXPECT_EQ(library.document("TableRules").name(), "rules");
}

TEST_F(ArtLibraryTest, AClassNeitherExportedNorRegisteredIsAnErrorNamingIt) {
    loadTable();
    const std::string undefined =
        "class \"game.Missing\" is not defined: no loaded art package exports it and no "
        "class of that name is registered";
    // The three lookups share one message, whichever kind of thing was asked for.
    EXPECT_EQ(errorText([&] { library.createInstance("game.Missing"); }), undefined);
    EXPECT_EQ(errorText([&] { library.document("game.Missing"); }), undefined);
    EXPECT_EQ(errorText([&] { library.soundEntry("game.Missing"); }), undefined);
}

TEST_F(ArtLibraryTest, UnloadStopsEveryClipThePackageMadeAndItsClassesGo) {
    const LoadedPackage loaded = loadTable();
    tick();  // the root on frame 2 shows its Scores clip
    // The three clips come about in different ways: the root by load(), this one by the root's
    // timeline, and made by a direct createInstance. Unloading has to reach them all.
    const auto shown = clipChild(*loaded.root, "scores");
    const auto made = std::dynamic_pointer_cast<MovieClip>(library.createInstance(kScores));
    const auto bitmap = std::dynamic_pointer_cast<display::Bitmap>(library.createInstance("ChipFace"));
    // Asserted before unloading, since a clip that had already stopped would make the later checks
    // pass for nothing.
    for (const auto& clip : {loaded.root, shown, made}) {
        ASSERT_TRUE(clip->isPlaying());
    }

    library.unload(loaded.package);
    // Taken after unload and before the two ticks, which would move a clip that was still playing.
    const int shownFrame = shown->currentFrame();
    tick(2);
    for (const auto& clip : {loaded.root, shown, made}) {
        EXPECT_FALSE(clip->isPlaying()) << clip->name();
    }
    EXPECT_EQ(loaded.root->currentFrame(), 2);
    EXPECT_EQ(shown->currentFrame(), shownFrame);
    EXPECT_EQ(bitmap->bitmapData()->width(), 4) << "a node still shown keeps its pixels";

    EXPECT_THAT(library.packages(), IsEmpty());
    EXPECT_FALSE(library.hasDefinition(kScores));
    EXPECT_FALSE(library.isInstanceOf(*made, kScores));
    EXPECT_THAT(errorText([&] { library.createInstance(kScores); }),
                testing::HasSubstr("\"" + std::string(kScores) + "\" is not defined"));
    // The caller's pointer keeps the package object alive, so it can still be asked, and it
    // answers with its own message, unlike the library's "is not defined".
    EXPECT_EQ(errorText([&] { loaded.package->createInstance(kScores); }),
              "art package \"fixture_table\": class \"brx.corvid.tablegames.silverdeal.Scores\" is no longer "
              "defined: the package is unloaded");
}

TEST_F(ArtLibraryTest, ClipsThatTimelinesMakeAfterUnloadingAreStopped) {
    const LoadedPackage loaded = loadTable();
    library.unload(loaded.package);
    // Moving to frame 2 makes the root build its scores child only now, after unload has stopped
    // the clips that existed. The new clip must be stopped as it is made.
    loaded.root->gotoAndPlay(2);
    const auto scores = clipChild(*loaded.root, "scores");
    EXPECT_FALSE(scores->isPlaying());
}

TEST_F(ArtLibraryTest, APackageWhoseFirstFrameFailsIsNotLeftLoaded) {
    // Takes the place of the LoggingClip registered under this name by the fixture's constructor.
    classes.add<FailingRoot>("fixture.TableRoot");
    // The script's exception leaves load() with its text unchanged, and the package must be gone
    // again by then: neither listed nor answering for its symbols.
    EXPECT_EQ(errorText([&] { loadTable(); }), "no table");
    EXPECT_THAT(library.packages(), IsEmpty());
    EXPECT_FALSE(library.hasDefinition(kScores));
}

}  // namespace
}  // namespace platform::art
