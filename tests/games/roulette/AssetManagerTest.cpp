#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/components/Assets.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/assets/AssetManager.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/render/PngWriter.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace {

using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::roulette::assets::AssetManager;
using brx::corvid::games::roulette::config::BetConfig;
using platform::display::BitmapData;

// A host whose module art holds the given chip symbols (56 x 56), a felt base and a wheel background
// of the given size, on a stage of the given size.
class AssetManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        AssetManager::dispose();
        BetConfig::dispose();
        ModuleTeardown::startAfresh();
        host.reset();
        ModuleTeardown::resetTime();
    }

    void start(const std::vector<std::string>& chips, std::string iso, int multiplier, int wheelW = 100,
               int wheelH = 60, int stageW = 1280, int stageH = 800) {
        sim::host::LocalHostSetup setup;
        setup.currency.isoCode = std::move(iso);
        setup.currency.multiplier = multiplier;
        host = sim::host::LocalHost::create(std::move(setup));
        host->stage()->setStageSize(stageW, stageH);
        png("chip.png", 56, 56, 0xFF336699);
        BitmapData wheel(wheelW, wheelH, true, 0xFF000000);
        // A mark in the top left quarter shows where a cut window starts.
        wheel.fillRect({0, 0, static_cast<double>(wheelW) / 2, static_cast<double>(wheelH) / 2}, 0xFFFF0000);
        platform::render::PngWriter::write(wheel, folder.path() / "wheel.png");
        std::string text = R"(<artPackage format="1" name="zerowheel">)";
        text += R"(<bitmap id="chip" file="chip.png"/>)";
        for (const std::string& chip : chips) {
            text += R"(<bitmap id=")" + chip + R"(" export=")" + chip + R"(" file="chip.png"/>)";
        }
        text += R"(<bitmap id="wheelBase_bmp" export="wheelBase_bmp" file="wheel.png"/>)";
        text += R"(<sprite id="feltBase" export="feltBase"/></artPackage>)";
        host->localServer().localApplicationDomain().load(platform::art::PackageReader::readText(text, folder.path()));
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        brx::corvid::games::framework::StageReference::setStage(host->gameStage());
    }

    void png(const std::string& name, int w, int h, std::uint32_t colour) {
        platform::render::PngWriter::write(BitmapData(w, h, true, colour), folder.path() / name);
    }

    test_support::TempFolder folder;
    std::shared_ptr<sim::host::LocalHost> host;
};

TEST_F(AssetManagerTest, ChipsOfTheCurrencyAreKeptByTheirStakeValue) {
    struct Case {
        std::vector<std::string> symbols;
        std::string iso;
        int multiplier;
        std::vector<std::int32_t> sizes;
    };
    const std::vector<Case> cases = {
        // Multiplier 10: the value 100 is shown by the face value 1000.
        {{"EUR_Chip_1000", "EUR_Chip_5000"}, "EUR", 10, {100, 500}},
        // Currency art for some values: the plain art of others is not offered.
        {{"EUR_Chip_2500", "Chip_100", "Chip_500"}, "EUR", 1, {2500}},
        // No currency art: the plain chips, ascending.
        {{"Chip_1000000", "Chip_500", "Chip_100"}, "EUR", 1, {100, 500, 1000000}},
    };
    for (const Case& c : cases) {
        start(c.symbols, c.iso, c.multiplier);
        AssetManager::instance().init();
        EXPECT_EQ(BetConfig::CHIP_SIZES(), c.sizes);
        const auto& chips = AssetManager::instance().chipGraphics();
        ASSERT_EQ(chips.size(), c.sizes.size());
        EXPECT_EQ(chips.begin()->first, c.sizes.front());
        EXPECT_EQ(AssetManager::instance().chipRect().width, 56);
        EXPECT_EQ(AssetManager::instance().chipRect().height, 56);
        TearDown();
    }
}

TEST_F(AssetManagerTest, NoChipArtForTheCurrencyFailsNamingIt) {
    start({"USD_Chip_100"}, "GBP", 1);
    EXPECT_THAT(test_support::errorText([] { AssetManager::instance().init(); }),
                ::testing::HasSubstr("no chip for the currency [GBP]"));
}

TEST_F(AssetManagerTest, TheWheelBackgroundIsCutToTheStageCentred) {
    // Wider than the stage only: 1000 x 700 art on an 800 x 480 stage cuts x from 100 and y from 110.
    start({"Chip_100"}, "USD", 1, 1000, 700, 800, 480);
    AssetManager::instance().init();
    const auto& wheel = *AssetManager::instance().wheelBackground();
    EXPECT_EQ(wheel.width(), 800);
    EXPECT_EQ(wheel.height(), 480);
    // The red quarter ends at (500, 350) of the art: (400, 240) of the cut.
    EXPECT_EQ(wheel.getPixel32(399, 239), 0xFFFF0000u);
    EXPECT_EQ(wheel.getPixel32(400, 240), 0xFF000000u);
    TearDown();

    // Lower than the stage in one dimension: the margin stays transparent.
    start({"Chip_100"}, "USD", 1, 1000, 400, 800, 480);
    AssetManager::instance().init();
    const auto& tall = *AssetManager::instance().wheelBackground();
    EXPECT_EQ(tall.width(), 800);
    EXPECT_EQ(tall.height(), 480);
    EXPECT_EQ(tall.getPixel32(0, 0), 0x00000000u);
    EXPECT_EQ(tall.getPixel32(0, 40), 0xFFFF0000u);
    EXPECT_EQ(tall.getPixel32(0, 479), 0x00000000u);
    TearDown();

    start({"Chip_100"}, "USD", 1, 600, 300, 800, 480);
    AssetManager::instance().init();
    EXPECT_EQ(AssetManager::instance().wheelBackground()->width(), 600);
}

TEST_F(AssetManagerTest, TheOptionsArtIsDeclaredPresentUnderItsResource) {
    start({"Chip_100"}, "USD", 1);
    AssetManager::instance().init();
    EXPECT_TRUE(brx::corvid::games::components::Assets::exists("OptionsBG"));
    EXPECT_TRUE(brx::corvid::games::components::Assets::exists("AllSounds"));
    EXPECT_NE(AssetManager::instance().feltBackground(), nullptr);
}

TEST_F(AssetManagerTest, OnlyInstanceMakesOne) {
    EXPECT_EQ(test_support::errorText([] { AssetManager manager; }), AssetManager::REFUSAL);
}

}  // namespace
