/*
 * Feeds small configuration documents to a ConfigurationServer and checks which sections it
 * publishes, in what order, and what the layers agent does in answer. The fixture registers both
 * with the Broker and gives them a bare sprite to draw on. A recorder logs the names of the
 * services as they pass. Publishing runs within the call, so each test reads the log and the
 * sprite's children as soon as the split returns or throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/config/ConfigurationServer.hpp"
#include "games/roulette/display/RouletteLayersAgent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"
#include "support/PublicationRecorder.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::ModuleTeardown;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::config::ConfigurationServer;
using brx::corvid::games::roulette::display::RouletteLayersAgent;

class ConfigSplitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleTeardown::startAfresh();
        stage = platform::display::Stage::create();
        game = platform::display::Sprite::create();
        stage->addChild(game);
        // The game sprite stands in for the stage here, so the children counted in the tests are
        // the drawn layers and nothing else.
        StageReference::setStage(game);
        RouletteLayersAgent::registerLayerClasses();
        auto server = std::make_shared<ConfigurationServer>();
        // The Broker is given the owning pointer; this raw one serves only until the teardown
        // starts the module afresh.
        config = server.get();
        Broker::instance().registerPublisher(server);
        Broker::instance().registerPublisher(std::make_shared<RouletteLayersAgent>());
        recorder.describe = test_support::PublicationRecorder::serviceOnly;
        for (const char* service : {"CHIP_PILE_CONFIG", "FELT_AREA", "SERVICE_RESPONSIBLE_GAMING", "LAYERS",
                                    "LOAD_PRIORITIES", "PAGES", "OPTIONS", "FORMATTING", "TEXTFIELD_CONFIG",
                                    "SETTINGS", "SERVICE_PRACTICE", "SERVICE_TUTORIAL", "PROGRESSIVE",
                                    "CONFIG_COMPLETE"}) {
            // Ahead of the consumers, so that the log shows each section before what it causes.
            recorder.follow("AGENT_CONFIG", service, 1);
        }
        recorder.follow("AGENT_LAYERS", "LAYERSDONE");
    }
    void TearDown() override {
        // The module goes before the sprite and stage that its layers hang on.
        ModuleTeardown::startAfresh();
        game.reset();
        stage.reset();
    }

    // Hands the server a finished file response without any loading. The record lives on the
    // stack, which is enough because the whole chain of publications runs before syndicate
    // returns.
    void split(const std::string& xml) {
        auto response = std::make_shared<platform::host::FileResponse>();
        response->request.id = "config";
        response->request.url = "roulette/zerowheel_config.xml";
        response->xml = platform::xml::Document::parse(xml).root();
        // Converted first, so that the Any holds a pointer to a const response and not one to a
        // mutable response.
        std::shared_ptr<const platform::host::FileResponse> arrival = response;
        test_support::PublicationRecorder::TransportLayer record{platform::lang::Any(arrival)};
        Diplomat::syndicate(*config, ConfigurationServer::SERVICE_CONFIG_RECEIVED, &record);
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Sprite> game;
    ConfigurationServer* config = nullptr;
    test_support::PublicationRecorder recorder;
};

// The document holds only layers, yet all fourteen sections are announced. LAYERSDONE directly
// after LAYERS shows that the agent draws during that publication, before LOAD_PRIORITIES goes
// out.
TEST_F(ConfigSplitTest, TheRoulettesSectionsComeBeforeTheLayers) {
    split(R"(<config><layers><layer id="Top" type="platform.display.Sprite"/>)"
          R"(<layer id="Bottom" type="platform.display.Sprite" cacheAsBitmap="true"/></layers></config>)");
    EXPECT_THAT(recorder.entries,
                ElementsAre("CHIP_PILE_CONFIG", "FELT_AREA", "SERVICE_RESPONSIBLE_GAMING", "LAYERS", "LAYERSDONE",
                            "LOAD_PRIORITIES", "PAGES", "OPTIONS", "FORMATTING", "TEXTFIELD_CONFIG", "SETTINGS",
                            "SERVICE_PRACTICE", "SERVICE_TUTORIAL", "PROGRESSIVE", "CONFIG_COMPLETE"));
    ASSERT_EQ(game->numChildren(), 2);
    // The file lists layers from the top down while child 0 lies at the back, so the last entry,
    // Bottom, must be added first.
    EXPECT_EQ(game->getChildAt(0)->name(), "Bottom");
    EXPECT_TRUE(game->getChildAt(0)->cacheAsBitmap());
    EXPECT_EQ(game->getChildAt(1)->name(), "Top");
    // A second layers section changes nothing.
    recorder.entries.clear();
    split(R"(<config><layers><layer id="More" type="platform.display.Sprite"/></layers></config>)");
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "LAYERSDONE"), 0);
    EXPECT_EQ(game->numChildren(), 2);
}

// Drawing starts at the last entry: Bottom is made, Odd throws, and Top is not reached.
TEST_F(ConfigSplitTest, ALayerTypeTheRegistryDoesNotKnowStopsTheDrawing) {
    EXPECT_THAT(test_support::errorText([&] {
                    split(R"(<config><layers><layer id="Top" type="platform.display.Sprite"/>)"
                          R"(<layer id="Odd" type="flash.display.Loader"/>)"
                          R"(<layer id="Bottom" type="platform.display.Sprite"/></layers></config>)");
                }),
                HasSubstr("The layer [Odd] has the type [flash.display.Loader], which names no known class"));
    // The one child is Bottom; what was drawn before the error stays.
    EXPECT_EQ(game->numChildren(), 1);
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "LAYERSDONE"), 0);
    // The error passes through the server too, so the sections after LAYERS are not published.
    EXPECT_EQ(std::count(recorder.entries.begin(), recorder.entries.end(), "PAGES"), 0);
}

// The root element is checked before anything goes out, so a wrong file leaves no half-applied
// configuration behind.
TEST_F(ConfigSplitTest, AFileThatIsNoConfigurationIsRefusedBeforeAnySection) {
    EXPECT_THAT(test_support::errorText([&] { split("<data/>"); }), HasSubstr("has the root element <data>"));
    EXPECT_TRUE(recorder.entries.empty());
}

}  // namespace
