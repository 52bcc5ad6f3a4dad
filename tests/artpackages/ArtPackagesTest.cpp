/*
 * Tests the classes behind the art packages: the version record that a root timeline carries, and
 * the paging of the pay table. The base fixture registers the classes in a fresh registry and
 * gives a library that loads package files through it. The pay-table fixture adds one loaded root
 * to a stage and taps it through an input injector. Records are compared as ordered name and text
 * pairs, so a missing, extra or reordered element fails a test as surely as a wrong value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/interfaces/IVersionInformation.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/art/SymbolClass.hpp"
#include "platform/display/InputInjector.hpp"
#include "platform/display/InputRouter.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace {

using brx::corvid::artpackages::registerArtPackageClasses;
using brx::corvid::games::interfaces::IVersionInformation;
using platform::display::MovieClip;
using platform::display::Point;

using Fields = std::vector<std::pair<std::string, std::string>>;

// Without PP_FIXTURES the path is relative to the working directory: "tutorial" gives
// tests/fixtures/art/packages/tutorial/tutorial.art.xml.
std::filesystem::path packageFile(const std::string& name) {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "packages" / name /
           (name + ".art.xml");
}

// Throws when the root is of another class, so a test fails with a message and not on a null
// pointer. The reference is good only while the root lives.
IVersionInformation& versioned(const std::shared_ptr<MovieClip>& root) {
    auto* info = dynamic_cast<IVersionInformation*>(root.get());
    if (info == nullptr) {
        throw std::logic_error("the root carries no version record");
    }
    return *info;
}

// The record's child elements in order, name and text; empty when there is no record.
Fields fieldsOf(const std::shared_ptr<MovieClip>& root) {
    Fields fields;
    const auto& record = versioned(root).versionInformation();
    if (!record) {
        return fields;
    }
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_EQ(record->name(), "ProductInformation");
    for (const auto& child : record->children()) {
        fields.emplace_back(std::string(child.name()), child.text());
    }
    return fields;
}

// Only the version and the game differ between packages; the order matters because the lists are
// compared element by element.
Fields expectedFields(const std::string& version, const std::string& game) {
    return {{"version", version},
            {"copyright", "Copyright (c) Pocket Parlour. All rights reserved."},
            {"product", "Pocket Parlour"},
            {"game", game}};
}

class ArtPackagesTest : public ::testing::Test {
protected:
    // Registration takes place in the base constructor, before a derived fixture's members are
    // built, which lets PayTableTest load its package in a member initialiser.
    ArtPackagesTest() { registerArtPackageClasses(classes); }

    std::shared_ptr<MovieClip> loadFixture(const std::string& name) {
        return library.load(packageFile(name)).root;
    }

    // Members are built in the order declared: the clock must precede the stage created from it,
    // and the registry must precede the library that refers to it.
    platform::time::Clock clock;
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(clock);
    platform::art::ClassRegistry classes;
    platform::art::ArtLibrary library{classes};
};

// Checks every listed package from a minimal description written in the test, so neither files nor
// art are involved.
TEST_F(ArtPackagesTest, EveryPackageCarriesItsRecordAfterItsFirstFrame) {
    struct Case {
        std::string package;
        std::string version;
        std::string game;
    };
    const std::vector<Case> cases{
        {"silverdeal_cards", "38.0.0.2", "Silver Deal"},
        {"silverdeal_skin", "38.0.0.2-en", "Silver Deal"},
        {"silverdeal_sounds", "38.0.0.2-en", "Silver Deal"},
        {"zerowheel_sounds", "38.0.0.2-en", "Zero Wheel"},
        {"snd_backgroundsounds", "38.0.0.2", "Ruin Runner"},
        {"ruinrunner_baseslot", "38.0.0.3-en", "Ruin Runner"},
        {"ruinrunner_freespins", "38.0.0.6-en", "Ruin Runner"},
        {"ruinrunner_paylines", "38.0.0.2", "Ruin Runner"},
        {"ruinrunner_selector", "38.0.0.3", "Ruin Runner"},
        {"ruinrunner_bonus", "38.0.0.2-en", "Ruin Runner"},
        {"ruinrunner_paytables", "38.0.0.8-en", "Ruin Runner"},
        {"slotoptions_nogamble", "38.0.0.4-en", "Ruin Runner"},
        {"nightcipher_splashscreen", "38.0.0.2-en", "NightCipher"},
        {"freespinscommon", "38.0.0.3-en", "NightCipher"},
        {"optionsselector", "38.0.0.4-en", "NightCipher"},
        {"slotconsole", "38.0.0.7-en", "Lantern Tide"},
        {"slotoptions_gamble", "38.0.0.4-en", "Copper Comet"},
        {"tutorial", "38.0.0.1-en", ""},
    };
    for (const Case& c : cases) {
        // Names the package in any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.package);
        // The class name joins the package to its registered code: "tutorial" asks for
        // "tutorial.MainTimeline".
        const std::string text = "<artPackage format=\"1\" name=\"" + c.package +
                                 "\"><timeline frames=\"4\" class=\"" + c.package +
                                 ".MainTimeline\"/></artPackage>";
        platform::art::ArtPackage package(platform::art::PackageReader::readText(text, "."), classes);
        EXPECT_TRUE(package.warnings().empty());
        // createRoot is expected to return a root whose record is already set, with no frame
        // script run by hand.
        EXPECT_EQ(fieldsOf(package.createRoot()), expectedFields(c.version, c.game));
    }
}

// Builds the timeline straight from the registry to catch the moment before its first frame
// script, which the package and library routes do not show.
TEST_F(ArtPackagesTest, TheRecordIsNoneUntilTheFirstFrameRuns) {
    auto node = std::dynamic_pointer_cast<MovieClip>(classes.create("silverdeal_skin.MainTimeline"));
    ASSERT_NE(node, nullptr);
    // Announcing the node ready must not fill in the record by itself; that is left to the frame
    // script below.
    platform::art::SymbolClass::announceReady(*node);
    EXPECT_FALSE(versioned(node).versionInformation().has_value());

    ASSERT_TRUE(node->runDueFrameScript());
    EXPECT_EQ(fieldsOf(node), expectedFields("38.0.0.2-en", "Silver Deal"));
}

TEST_F(ArtPackagesTest, PackagesFromTheirFilesCarryTheirRecords) {
    EXPECT_EQ(fieldsOf(loadFixture("silverdeal_cards")), expectedFields("38.0.0.2", "Silver Deal"));
    // The tutorial belongs to no game: its game element is there and empty.
    EXPECT_EQ(fieldsOf(loadFixture("tutorial")), expectedFields("38.0.0.1-en", ""));
    // Only the package at the front of the library's list is checked for warnings.
    EXPECT_TRUE(library.packages().front()->warnings().empty());
}

TEST_F(ArtPackagesTest, RegisteringAgainAfterAResetBringsTheClassesBack) {
    classes.reset();
    registerArtPackageClasses(classes);
    // The second call in a row checks that registering classes already present does no harm.
    registerArtPackageClasses(classes);
    EXPECT_TRUE(classes.contains("ruinrunner_paytables.MainTimeline"));
    EXPECT_EQ(fieldsOf(loadFixture("silverdeal_cards")), expectedFields("38.0.0.2", "Silver Deal"));
}

// Puts the pay table on a stage so that taps reach it through the same router that handles input.
class PayTableTest : public ArtPackagesTest {
protected:
    // The body runs after the members below are built, so the root is already loaded when it joins
    // the stage.
    PayTableTest() { stage->addChild(root); }

    // Taps the middle of the page and gives the frame shown afterwards.
    int tap() {
        input.tap(Point{200, 150});
        // Each page must stand still after the tap; a timeline left playing would run on to later
        // pages.
        EXPECT_FALSE(root->isPlaying());
        return root->currentFrame();
    }

    // Gives the name of the first child that starts with "page", or an empty string, which matches
    // no expected page.
    std::string pageText() const {
        for (const auto& child : root->children()) {
            if (child->name().starts_with("page")) {
                return child->name();
            }
        }
        return "";
    }

    std::shared_ptr<MovieClip> root = loadFixture("ruinrunner_paytables");
    // The router needs the stage from the base fixture and the injector needs the router, so this
    // order must stay.
    platform::display::InputRouter router{*stage};
    platform::display::InputInjector input{router};
};

// Starting on page 1 of 4, tap n shows page n % 4 + 1, so the fourth tap wraps to 1 and the fifth
// shows 2. Frame number and page child are checked separately, since the frame could change
// without its content.
TEST_F(PayTableTest, FiveTapsShowPagesTwoThreeFourOneTwo) {
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_EQ(pageText(), "page1");

    std::vector<int> frames;
    std::vector<std::string> pages;
    for (int i = 0; i < 5; ++i) {
        frames.push_back(tap());
        pages.push_back(pageText());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(pages, (std::vector<std::string>{"page2", "page3", "page4", "page1", "page2"}));
}

TEST_F(PayTableTest, PagingKeepsOneHandlerPerRound) {
    // Three full rounds: a handler added twice would skip pages or leave page 1 at once.
    std::vector<int> frames;
    // Twelve taps over four pages end where they began, on page 1.
    for (int i = 0; i < 12; ++i) {
        frames.push_back(tap());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

// Shows that frame 1 writes the record each time it is entered, and that the other pages leave it
// alone.
TEST_F(PayTableTest, AClearedRecordComesBackWhenPageOneReturns) {
    versioned(root).setVersionInformation(std::nullopt);
    EXPECT_FALSE(versioned(root).versionInformation().has_value());

    for (int page : {2, 3, 4}) {
        EXPECT_EQ(tap(), page);
        EXPECT_FALSE(versioned(root).versionInformation().has_value()) << "on page " << page;
    }
    // This fourth tap wraps from page 4 to page 1, and the record must be back in full.
    EXPECT_EQ(tap(), 1);
    EXPECT_EQ(fieldsOf(root), expectedFields("38.0.0.8-en", "Ruin Runner"));
}

}  // namespace
