/*
 * Checks the shared asset registry and the static Assets facade that reads from it. The fixture
 * registers resources and assets without loading anything; arrive() and arriveStrings() then pass
 * file responses to the resource containers, and from then on the same ids give real art, sound or
 * XML. A lookup goes from an asset id to its record, on to the resource named there and finally to
 * a class in that resource's package. The tests interrupt this chain at different points and pin
 * what comes back: a stand-by, a null or an exact error text.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "StageFixture.hpp"
#include "games/components/Assets.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"

namespace stage_test {
namespace {

using brx::corvid::games::components::Assets;
using brx::corvid::games::components::loader::LoaderContainer;
using platform::display::Bitmap;
using platform::display::MovieClip;
using platform::host::FileRequest;
using platform::host::FileResponse;
using test_support::errorText;

constexpr const char* kScores = "brx.corvid.tablegames.silverdeal.Scores";
constexpr const char* kPlaque = "brx.corvid.tablegames.silverdeal.Plaque";
// The registry's own lookup errors end with this suffix. The two can't-instantiate texts are
// compared without it.
const std::string kTail = " - [brx.corvid.games.components.loader.TheMostIntelligentLoader]";

// The fixture table package registered as the resource "Table" with an asset of each kind, and the
// XML resource "Strings"; nothing has arrived until arrive() is called.
class RegistryTest : public StageTest {
protected:
    RegistryTest() {
        useHost();
        loader().addResource("Table", "table.art.xml", LoaderContainer::TYPE_SWF);
        loader().addResource("Strings", "strings.xml", LoaderContainer::TYPE_XML);
        // An asset record ties an id to a resource id and a class name. Neither is checked at
        // registration: tests below add an asset whose resource was never registered and one whose
        // class does not exist, and only asking for the asset brings that out.
        loader().addAsset("Scores", "Table", kScores, Loader::TYPE_MOVIECLIP);
        loader().addAsset("Plaque", "Table", kPlaque, Loader::TYPE_MOVIECLIP);
        loader().addAsset("Chip", "Table", "ChipFace", Loader::TYPE_MOVIECLIP);
        loader().addAsset("Deal", "Table", "SND_Deal", Loader::TYPE_SOUND);
    }

    // Asks for the singleton on every call and keeps no reference, because dispose() ends the
    // current registry and the next instance() call gives a new one.
    static Loader& loader() { return Loader::instance(); }

    // The host loads the package, and the file reaches the registry.
    platform::art::LoadedPackage arrive() {
        const auto response = fetch({"Table", "table.art.xml", FileRequest::PACKAGE_CONTENT});
        EXPECT_EQ(response->failure, "");
        // Handing the response to the container is the step that makes the resource count as
        // loaded. Until then its assets answer with their stand-bys.
        loader().getResourceContainer("Table")->setContent(*response);
        // The caller gets the same package the registry now holds, so a test can compare
        // identities with what Assets returns and can see whether a removal unloaded it.
        return response->package;
    }

    // Fills the XML resource from a response built by hand, with the document's root element as
    // its content, so the host is not asked for the file.
    void arriveStrings() {
        FileResponse response;
        response.request = {"Strings", "strings.xml", FileRequest::XML_CONTENT};
        response.xml = platform::xml::Document::parse("<strings><s id='a'>b</s></strings>").root();
        loader().getResourceContainer("Strings")->setContent(response);
    }
};

TEST_F(RegistryTest, OnlyTheSingletonAccessMakesARegistryAndTheFacadeIsNeverMade) {
    EXPECT_EQ(errorText([] { Loader registry; }), "Can't Instantiate TheMostIntelligentLoader");
    // The comparison is exact to the character: this text has the typographic apostrophe U+2019,
    // while the registry's text above has the plain one.
    EXPECT_EQ(errorText([] { Assets assets; }), "Can\u2019t instantiate Assets!");
    EXPECT_EQ(&Loader::instance(), &Loader::instance());
    EXPECT_EQ(Loader::instance().toString(), "[brx.corvid.games.components.loader.TheMostIntelligentLoader]");
}

TEST_F(RegistryTest, AResourceIdKeepsItsFirstRecordAndAnAssetIdItsLast) {
    const auto first = loader().getResourceContainer("Table");
    const auto again = loader().addResource("Table", "other.art.xml", "art", 10, "x", true);
    // Registering a known id again hands back the existing record and drops all the new arguments,
    // so the file name stays table.art.xml.
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->fileName, "table.art.xml");
    EXPECT_FALSE(first->loaded);

    // For assets the rule is the reverse: the second registration replaces resource, class name
    // and proxy together.
    loader().addAsset("Scores", "Other", "Other.Class", Loader::TYPE_SOUND, "Deal");
    const auto asset = loader().getAsset("Scores");
    EXPECT_EQ(asset->resource, "Other");
    EXPECT_EQ(asset->className, "Other.Class");
    EXPECT_EQ(asset->proxy, "Deal");
    // An empty proxy on an asset is stored as no proxy at all, whereas the resource record below
    // keeps its empty string.
    EXPECT_EQ(loader().addAsset("Blank", "Table", kScores, "movieclip", "")->proxy, std::nullopt);

    const auto record = loader().addResource("Skin", "skin.art.xml", "art", 1200, "", false);
    EXPECT_EQ(record->fileSize, 1200U);
    EXPECT_EQ(record->proxy, "");
    EXPECT_TRUE(loader().isResource("Skin"));
    // Ids are matched with their case.
    EXPECT_FALSE(loader().isResource("skin"));
    EXPECT_TRUE(Assets::exists("Blank"));
    // The facade's exists() answers for asset ids only, so the id of a registered resource gives
    // false.
    EXPECT_FALSE(Assets::exists("Table"));
}

TEST_F(RegistryTest, ResourcesSharingAFileAreFoundByItsNameAsTheyComeAndGo) {
    // Collects the ids filed under one file name. The results are compared as vectors, so the
    // order counts too: Table, registered by the fixture, comes before Twin.
    const auto ids = [&](std::string_view fileName) {
        std::vector<std::string> found;
        for (const auto& resource : loader().resourcesOfFile(fileName)) {
            found.push_back(resource->idName);
        }
        return found;
    };
    loader().addResource("Twin", "table.art.xml", "art");
    loader().addResource("Table", "other.art.xml", "art");  // kept as first registered
    EXPECT_EQ(ids("table.art.xml"), (std::vector<std::string>{"Table", "Twin"}));
    EXPECT_EQ(ids("other.art.xml"), std::vector<std::string>{});
    // The removal has to come first, since adding a known id would only return the old record. It
    // also takes Table off the list of table.art.xml and leaves Twin there.
    loader().removeResource("Table");
    loader().addResource("Table", "other.art.xml", "art");  // a fresh record, another file
    EXPECT_EQ(ids("table.art.xml"), std::vector<std::string>{"Twin"});
    EXPECT_EQ(ids("other.art.xml"), std::vector<std::string>{"Table"});
    // Clearing all resources must empty the index by file name as well, or a later file could
    // reach records that are gone.
    loader().removeAllResources();
    EXPECT_EQ(ids("table.art.xml"), std::vector<std::string>{});
}

TEST_F(RegistryTest, UnknownIdsAndWrongTypesFailWithTheirTexts) {
    struct Case {
        const char* label;
        std::function<void()> call;
        std::string text;
    };
    // No package has arrived in any of these cases, so the type errors must come from the asset
    // record alone, before content is looked at. An unknown resource has two texts: getXML() words
    // it differently from getResource() and getResourceContainer().
    const Case cases[] = {
        {"empty id", [] { loader().addResource("", "a.xml", "xml"); }, "Empty names NOT allowed." + kTail},
        {"resource record", [] { loader().getResourceContainer("Nope"); },
         "No ResourceMap by name [Nope] registered." + kTail},
        {"resource content", [] { Assets::getResource("Nope"); },
         "No ResourceMap by name [Nope] registered." + kTail},
        {"xml", [] { Assets::getXML("Nope"); },
         "No resource with name [Nope] registered. Check your config." + kTail},
        {"asset", [] { loader().getAsset("Nope"); },
         "No Instance with name [Nope] registered. Check your config." + kTail},
        {"clip", [] { Assets::getClip("Nope"); },
         "No Instance with name [Nope] registered. Check your config." + kTail},
        {"bitmap data", [] { Assets::getBitmapData("Nope"); },
         "No Instance with name [Nope] registered. Check your config." + kTail},
        {"sound", [] { Assets::getSound("Nope"); },
         "No Instance with name [Nope] registered. Check your config." + kTail},
        {"container of a sound", [] { Assets::getContainer("Deal"); },
         "Asset [Deal] not of type movieclip. Problem in config?" + kTail},
        {"clip of a sound", [] { Assets::getClip("Deal"); },
         "Asset [Deal] not of type movieclip. Problem in config?" + kTail},
        {"bitmap of a sound", [] { Assets::getBitmap("Deal"); },
         "Asset [Deal] not of type movieclip. Problem in config?" + kTail},
        {"sound of a clip", [] { Assets::getSound("Scores"); },
         "Asset [Scores] not of type sound. Problem in config?" + kTail},
    };
    for (const auto& c : cases) {
        // The label names the failing row, since several rows expect the same text.
        EXPECT_EQ(errorText(c.call), c.text) << c.label;
    }
}

TEST_F(RegistryTest, BeforeItsPackageArrivesAnAssetGivesItsStandBy) {
    // This resource is registered but never receives content, so each asset placed in it has to
    // fall back.
    loader().addResource("Late", "late.art.xml", "art");
    loader().addAsset("Empty", "Late", kScores, "movieclip", "");
    loader().addAsset("ByProxy", "Late", kPlaque, "movieclip", "Scores");
    // A chain of two steps: ProxyOfProxy leads to ByProxy, which is in the same late resource, and
    // that leads to Scores, whose package does arrive.
    loader().addAsset("ProxyOfProxy", "Late", kPlaque, "movieclip", "ByProxy");
    loader().addAsset("Orphan", "NeverRegistered", kScores, "movieclip");
    loader().addAsset("LateSound", "Late", "SND_Deal", "sound", "Deal");
    arrive();

    const auto empty = Assets::getClip("Empty");
    EXPECT_EQ(empty->name(), "Empty");
    EXPECT_EQ(empty->numChildren(), 0);
    // An asset whose resource id is unknown is treated like one whose package is still on its way.
    // It gives an empty container, although asking for that resource directly would be an error.
    EXPECT_EQ(Assets::getContainer("Orphan")->numChildren(), 0);

    // The proxy's art under the asset's own name.
    for (const char* id : {"ByProxy", "ProxyOfProxy"}) {
        const auto standBy = Assets::getClip(id);
        EXPECT_EQ(standBy->name(), id);
        // Both assets name the plaque class as their own, so an instance of the scores class shows
        // that the art came from the end of the proxy chain.
        EXPECT_TRUE(hostMade(*standBy, kScores)) << id;
        EXPECT_NE(standBy->getChildByName("plaque"), nullptr) << id;
    }
    EXPECT_EQ(Assets::getSound("LateSound").className, "SND_Deal");
}

TEST_F(RegistryTest, ALoadedAssetGivesAFreshInstanceOfItsClassEveryTime) {
    const auto package = arrive();
    EXPECT_TRUE(loader().getResourceContainer("Table")->loaded);

    const auto first = Assets::getClip("Scores");
    const auto second = Assets::getClip("Scores");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Scores");
    EXPECT_TRUE(package.package->isInstanceOf(*first, kScores));
    EXPECT_NE(first->getChildByName("plaque"), nullptr);

    // A sprite symbol is a container but no clip.
    const auto plaque = Assets::getContainer("Plaque");
    EXPECT_EQ(plaque->name(), "Plaque");
    EXPECT_NE(plaque->getChildByName("background"), nullptr);
    EXPECT_EQ(errorText([] { Assets::getClip("Plaque"); }),
              "Asset [Plaque] is no clip. Problem in config?" + kTail);

    // This lookup takes the class name itself and needs no asset id.
    EXPECT_NE(Assets::getClipByClassName(kScores), nullptr);
    // Stand-bys cover only content that has not arrived. Once the package is loaded, a class it
    // does not contain is an error.
    loader().addAsset("Missing", "Table", "No.Such.Class", "movieclip");
    EXPECT_NE(errorText([] { Assets::getClip("Missing"); }), "");
}

TEST_F(RegistryTest, BitmapAssetsGiveBitmapNodesAndPixelsOfTheirOwn) {
    arrive();
    const auto chip = Assets::getBitmap("Chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->name(), "Chip");
    // Scores passes the type check because it is registered as a movie clip, but its art is no
    // bitmap, so the node lookup gives null. The pixel lookup at the end of this test raises an
    // error for the same asset.
    EXPECT_EQ(Assets::getBitmap("Scores"), nullptr);

    const auto pixels = Assets::getBitmapData("Chip");
    EXPECT_EQ(pixels->width(), 4);
    EXPECT_EQ(pixels->height(), 4);
    const std::uint32_t shown = chip->bitmapData()->getPixel32(0, 0);
    EXPECT_EQ(pixels->getPixel32(0, 0), shown);
    // Picks whichever of the two colours is not already shown, so the write is certain to change
    // the pixel. The next two checks then prove that neither later pixel data nor the existing
    // node shares this buffer.
    pixels->setPixel32(0, 0, shown == 0xFF123456U ? 0xFF654321U : 0xFF123456U);
    EXPECT_EQ(Assets::getBitmapData("Chip")->getPixel32(0, 0), shown);
    EXPECT_EQ(chip->bitmapData()->getPixel32(0, 0), shown);

    EXPECT_NE(errorText([] { Assets::getBitmapData("Scores"); }), "");
}

TEST_F(RegistryTest, SoundsComeFromTheAssetsPackageOrAreSilent) {
    // Before the package arrives a sound is no error but an empty record, with no path and a
    // length of zero.
    const auto silent = Assets::getSound("Deal");
    EXPECT_TRUE(silent.path.empty());
    EXPECT_EQ(silent.durationMs, 0U);

    arrive();
    const auto deal = Assets::getSound("Deal");
    EXPECT_EQ(deal.className, "SND_Deal");
    EXPECT_EQ(deal.durationMs, 120U);
    EXPECT_FALSE(deal.path.empty());
}

TEST_F(RegistryTest, FileContentIsGivenOnlyOnceItHasArrivedAndAsWhatItIs) {
    // Content that has not arrived is reported by an empty element or a null pointer, not by an
    // error. Only unknown ids raise one.
    EXPECT_FALSE(Assets::getXML("Strings"));
    EXPECT_EQ(Assets::getResource("Strings"), nullptr);
    EXPECT_EQ(Assets::getResource("Table"), nullptr);

    arriveStrings();
    const auto package = arrive();

    EXPECT_EQ(Assets::getXML("Strings").name(), "strings");
    // Asking for content as the wrong kind also gives the empty answer: XML is no display object,
    // and a package is no XML.
    EXPECT_EQ(Assets::getResource("Strings"), nullptr);
    EXPECT_EQ(Assets::getResource("Table"), package.root);
    EXPECT_FALSE(Assets::getXML("Table"));
}

TEST_F(RegistryTest, ARemovedPackageIsUnloadedAndStopsWhatItPlays) {
    const auto package = arrive();
    arriveStrings();
    const auto bytes = loader().addResource("Path", "path.bin", LoaderContainer::TYPE_BIN);
    FileResponse raw;
    raw.request = {"Path", "path.bin", FileRequest::BIN_CONTENT};
    raw.bytes = {std::byte{1}, std::byte{2}};
    bytes->setContent(raw);
    const auto scores = Assets::getClip("Scores");
    // These must hold before the removal, otherwise the later checks that playback has stopped
    // would pass without proving anything.
    ASSERT_TRUE(scores->isPlaying());
    ASSERT_TRUE(package.root->isPlaying());
    // The containers are fetched now because the registry no longer knows their ids after the
    // removal, and their data is inspected then.
    const auto table = loader().getResourceContainer("Table");
    const auto strings = loader().getResourceContainer("Strings");

    loader().removeResource("Table");
    loader().removeResource("Strings");
    loader().removeResource("Path");
    // Removing an id that was never registered does nothing.
    loader().removeResource("NeverThere");

    EXPECT_FALSE(loader().isResource("Table"));
    EXPECT_FALSE(package.package->loaded());
    EXPECT_FALSE(scores->isPlaying());
    EXPECT_FALSE(package.root->isPlaying());
    EXPECT_FALSE(table->data.hasValue());
    EXPECT_FALSE(strings->data.hasValue());
    // Removal clears the data of package and XML records, but raw bytes stay readable for whoever
    // still holds the record.
    EXPECT_TRUE(bytes->data.hasValue());
    // The asset remains, and with its resource gone it falls back to its stand-by.
    EXPECT_EQ(Assets::getClip("Scores")->numChildren(), 0);
}

TEST_F(RegistryTest, ViewLoadRecordsAreReplacedAndRemovedById) {
    loader().addStateToLoad("PRELOAD", std::vector<std::string>{"PreLoad"}, std::nullopt, std::nullopt,
                            {"AGENT_A"});
    // The same id replaces the whole earlier record, including its component list. Three calls
    // therefore leave two entries in the list.
    const auto view = loader().addStateToLoad("PRELOAD", std::vector<std::string>{"PreLoad", "Strings"},
                                              std::vector<std::string>{"Table"}, std::nullopt, {"AGENT_B"});
    loader().addStateToLoad("BASEGAME", std::nullopt, std::nullopt, std::nullopt);

    EXPECT_EQ(loader().getStateToLoad("PRELOAD"), view);
    EXPECT_EQ(view->mustHave, (std::vector<std::string>{"PreLoad", "Strings"}));
    EXPECT_EQ(view->other, std::nullopt);
    EXPECT_EQ(view->componentsMust, std::vector<std::string>{"AGENT_B"});
    EXPECT_EQ(loader().stateLoadList().size(), 2U);
    // An unknown view id gives null, unlike unknown assets and resources, which raise an error.
    EXPECT_EQ(loader().getStateToLoad("FREEGAMES"), nullptr);

    loader().removeStateToLoad("PRELOAD");
    EXPECT_EQ(loader().getStateToLoad("PRELOAD"), nullptr);
    loader().removeAllStateToLoad();
    EXPECT_TRUE(loader().stateLoadList().empty());
}

TEST_F(RegistryTest, AfterDisposalTheNextRegistryKnowsNothingAndThePackagesAreUnloaded) {
    const auto package = arrive();
    loader().addStateToLoad("PRELOAD", std::vector<std::string>{"Table"}, std::nullopt, std::nullopt);

    loader().dispose();

    // This has to be checked before the next instance() call, which creates a registry again.
    EXPECT_FALSE(Loader::exists());
    EXPECT_FALSE(package.package->loaded());
    Loader& fresh = Loader::instance();
    EXPECT_TRUE(fresh.resourceMap().empty());
    EXPECT_TRUE(fresh.fileMap().empty());
    EXPECT_TRUE(fresh.stateLoadList().empty());
    EXPECT_FALSE(Assets::exists("Scores"));
}

TEST_F(RegistryTest, ACircleOfProxiesIsAConfigurationErrorNotARecursion) {
    // Late never arrives, so neither asset can be served from its own package and the lookup
    // follows the proxies from A to B and back to A. The error names the asset where the circle
    // closes.
    loader().addResource("Late", "late.art.xml", "art");
    loader().addAsset("A", "Late", kScores, "movieclip", "B");
    loader().addAsset("B", "Late", kScores, "movieclip", "A");

    EXPECT_EQ(errorText([] { Assets::getClip("A"); }),
              "The proxies of asset [A] lead back to [A]. Check your config." + kTail);
}

}  // namespace
}  // namespace stage_test
