#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "games/roulette/ZeroWheelKickStart.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/Rasteriser.hpp"

namespace {

using brx::corvid::games::roulette::config::BetConfig;
using platform::display::BitmapData;

std::filesystem::path art(const char* name) {
    return std::filesystem::path(PP_ROULETTE_ART) / name;
}

// The generated felt, drawn at 2 pixels per unit as the felt canvas draws it: every number's cell in
// its colour where the shipped configuration puts the number's pile (roulette_felt.png in the temporary
// folder, to look at).
TEST(TestArtTest, TheFeltShowsEveryNumberWhereItsPileStands) {
    platform::art::ClassRegistry classes;
    platform::art::ArtLibrary library(classes);
    library.load(art("zerowheel.art.xml"));
    const auto felt = library.createInstance("feltBase");
    BitmapData picture(1600, 960, false, 0xFF000000);
    platform::render::Rasteriser().draw(*felt, picture, platform::display::Matrix{2, 0, 0, 2, 0, 0});
    platform::render::PngWriter::write(picture, std::filesystem::temp_directory_path() / "roulette_felt.png");
    // Number n's cell: column (n - 1) / 3 from x 68.1, 56 wide; rows from the top 3, 2, 1.
    const double rows[] = {41, 134.5, 225.5};
    for (int n = 1; n <= 36; ++n) {
        const double x = 68.1 + 28 + 56 * ((n - 1) / 3);
        const double y = rows[2 - (n - 1) % 3];
        const std::uint32_t pixel = picture.getPixel(static_cast<int>(2 * x), static_cast<int>(2 * y));
        const bool red = (pixel >> 16 & 0xFF) > 0x80;
        EXPECT_EQ(red, BetConfig::COLOR_LAYOUT[static_cast<std::size_t>(n)] == BetConfig::RED) << n;
    }
    EXPECT_GT(picture.getPixel(2 * 34, 2 * 134) >> 8 & 0xFF, 0x60u);
}

// Every package the module asks for is in the test art, and the sounds are the module's fifty.
TEST(TestArtTest, ThePackagesHoldWhatTheModuleAsksFor) {
    platform::art::ClassRegistry classes;
    platform::art::ArtLibrary library(classes);
    for (const char* package : {"zerowheel.art.xml", "winrealmoney.art.xml", "tutorial-roulette.art.xml",
                                "zerowheel_sounds.art.xml"}) {
        library.load(art(package));
    }
    for (const auto& id : brx::corvid::games::roulette::ZeroWheelKickStart::SOUND_IDS()) {
        EXPECT_NO_THROW(library.soundEntry(id)) << id;
    }
    for (const char* symbol : {"USD_Chip_100", "EUR_Chip_2500", "GBP_Chip_1000000", "Chip_500", "feltBase",
                               "wheelBase_bmp", "innerWheel_bmp", "dauber_bmp", "felthighlight_sp", "txt_Balance",
                               "txt_Win", "txt_Bet", "historybg_bmp", "spin_up_sp", "spin_down_sp", "spin_hit_sp",
                               "clearBets_up_sp", "clearBets_down_sp", "clearBets_hit_sp", "rebet_up_sp",
                               "rebet_down_sp", "chipSelectorbg_bmp", "OptionsBG", "Button_AllSounds",
                               "RealMoneyButton", "RouletteTutorial", "RouletteTutorialClose"}) {
        EXPECT_TRUE(library.hasDefinition(symbol)) << symbol;
    }
    const auto chip = std::dynamic_pointer_cast<platform::display::Bitmap>(library.createInstance("EUR_Chip_500"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->bitmapData()->width(), 56);
    EXPECT_EQ(chip->bitmapData()->height(), 56);
}

}  // namespace
