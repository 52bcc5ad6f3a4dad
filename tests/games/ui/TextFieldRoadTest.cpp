/*
 * Runs a whole minimal game on a local host to check text fields whose glyph font loads late. The
 * fixture writes the game's configuration, strings and font into a temporary folder, and the host
 * serves them from there. The test hooks into the file arrivals, sets a text while the font is
 * still missing, and lets the game run until nothing is left to do. It then checks that the same
 * glyphs have gained their size, and draws them to compare single pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"
#include "games/components/ui/resizeable/StringTextFieldBridge.hpp"
#include "games/components/ui/resizeable/VectorString.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/ui/GlyphFontPackage.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/Rasteriser.hpp"
#include "sim/host/FolderFileSource.hpp"
#include "sim/host/LocalHost.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "support/ModuleTearDown.hpp"
#include "support/PublicationRecorder.hpp"
#include "support/TempFolder.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::components::ui::factories::TextFieldAbstractFactory;
using brx::corvid::games::components::ui::resizeable::StringTextFieldBridge;
using brx::corvid::games::components::ui::resizeable::VectorString;

// A file that cannot be opened gives an empty string and no error, so a wrong fixture path shows
// up later, when the game reads the empty file.
std::string fixtureText(const std::string& name) {
    std::ifstream file(std::string(PP_TEXTFIELD_FIXTURES) + "/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The minimal game with the text-field configuration fixture; its glyph font "Digits" is a file of
// the view BASEGAME, so the cached fields are built before their font has arrived.
class TextFieldRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The module state and its time are reset before the host and the game are made, so
        // neither starts from what an earlier test left behind.
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
        for (const char* name : {"config.xml", "ruleset.xml", "strings.xml"}) {
            files.write(std::string("minimal/") + name, fixtureText(name));
        }
        // The font is written as a file of its own next to the configuration, so it has to be
        // loaded by the game. The "minimal/" folder must match the url of the game set below,
        // since the files are looked up from there.
        files.write("minimal/digits.art.xml",
                    GlyphFontPackage::xml("digits", GlyphFontPackage::standard("Font_")));
        auto table = std::make_shared<sim::host::ScriptedTableServer>();
        table->addFile("Refresh", std::filesystem::path(PP_SCENARIOS) / "minimal/answers/refresh.xml");
        sim::host::LocalHostSetup setup;
        setup.files = std::make_shared<sim::host::FolderFileSource>(files.path());
        setup.table = table;
        setup.gameSetXml =
            R"(<gameset url="minimal/"><art id="m1" mid="5" cid="6" config="config.xml"/></gameset>)";
        host = sim::host::LocalHost::create(std::move(setup));
        // The game is created but not started. The test starts it, after attaching its listener to
        // the file arrivals.
        game = std::make_shared<sim::modules::MinimalGame>();
    }
    void TearDown() override { test_support::tearDownModule(host, game); }

    // Declared first and therefore destroyed last, so the folder is still there while the host
    // that reads from it is taken down.
    test_support::TempFolder files;
    std::shared_ptr<sim::host::LocalHost> host;
    std::shared_ptr<sim::modules::MinimalGame> game;
};

TEST_F(TextFieldRoadTest, GlyphsSetBeforeTheirFontArrivedAreDrawnWhenItArrives) {
    std::shared_ptr<StringTextFieldBridge> balance;
    std::vector<double> widthsBefore;
    // The strings arrive with the view PRELOAD: the field is given its text then, font still away.
    test_support::PublicationRecorder arrivals;
    arrivals.then = [&](test_support::PublicationRecorder::TransportLayer& record) {
        const auto& file = record.dataAs<std::shared_ptr<const platform::host::FileResponse>>();
        // The callback sees each file that arrives, and only the strings file is the right moment:
        // the fields exist by then, and the font has not come yet. The font check inside confirms
        // that order, so a change in the loading sequence fails here and does not pass unnoticed.
        if (file->request.id == "Strings") {
            balance = std::dynamic_pointer_cast<StringTextFieldBridge>(
                TextFieldAbstractFactory::getTextField("balanceField"));
            ASSERT_NE(balance, nullptr);
            EXPECT_FALSE(balance->isFontAssetLoaded());
            balance->setText("1234");
            // The widths are copied now and compared after the run, because the glyph objects stay
            // the same and will have changed by then.
            for (const auto& glyph : balance->field()->children()) {
                widthsBefore.push_back(glyph->width());
            }
        }
    };
    // Follows the arrivals before the module starts; the strings could otherwise arrive
    // unobserved.
    arrivals.follow("PUBLISHER_NEOLOADER", "ON_FILE_LOADED", -1);

    host->startModule(game);
    host->pumpUntilIdle();

    // The assertion inside the callback ends the callback only, not the test. This one also
    // catches a run in which the strings file never arrived.
    ASSERT_NE(balance, nullptr);
    // The four glyphs already exist, one for each character, but have no width without the font.
    EXPECT_EQ(widthsBefore, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_TRUE(balance->isFontAssetLoaded());
    const auto string = std::dynamic_pointer_cast<VectorString>(balance->field());
    ASSERT_EQ(string->numChildren(), 4);
    // No text is set again in between, so the arrival of the font alone has to fill the glyphs and
    // correct the total to 4 x 20 = 80.
    for (const auto& glyph : string->children()) {
        EXPECT_DOUBLE_EQ(glyph->width(), 20) << glyph->name();
    }
    EXPECT_EQ(string->totalWidth(), 80);
    EXPECT_EQ(balance->text(), "1234");

    // Drawn: gold segments on a dark ground, "1" lit on its right edge only.
    auto stage = platform::display::Sprite::create();
    stage->graphics().beginFill(0x202830);
    stage->graphics().drawRect(0, 0, 100, 40);
    stage->graphics().endFill();
    // The text is 80 x 30 px, so at 10, 5 it leaves an even margin on the 100 x 40 ground.
    balance->addTo(stage);
    balance->setX(10);
    balance->setY(5);
    // Three times the size, to look at.
    platform::display::BitmapData picture(300, 120, false, 0xFF000000);
    // The factor of 3 turns the 100 x 40 stage into the 300 x 120 picture, and stage positions are
    // multiplied by 3 again when the pixels are read.
    platform::render::Rasteriser().draw(*stage, picture, platform::display::Matrix::createBox(3, 3, 0, 0, 0));
    const auto png = std::filesystem::path(::testing::TempDir()) / "glyph_string_1234.png";
    // Written before the pixels are compared, so the picture exists to look at when a comparison
    // fails; its path is part of the failure message.
    platform::render::PngWriter::write(picture, png);
    // Samples the "1" at 19 px and then at 8 px from its left edge, both 8 px down. The first lies
    // on the lit right segment and the second on bare ground, which tells a drawn digit from a
    // filled block. The mask drops the alpha byte, leaving the colour.
    EXPECT_EQ(picture.getPixel32(3 * (10 + 19), 3 * (5 + 8)) & 0xFFFFFF, 0xF2C230u) << png;
    EXPECT_EQ(picture.getPixel32(3 * (10 + 8), 3 * (5 + 8)) & 0xFFFFFF, 0x202830u) << png;
}

}  // namespace
}  // namespace ui_test
