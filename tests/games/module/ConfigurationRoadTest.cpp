/*
 * Starts a minimal game on a simulated host and checks the order of everything its start-up
 * publishes, then stops and restarts it to check that the same steps come again. The recorder must
 * follow its publishers before the module starts, because the order under test begins with the
 * first configuration publication. Starting only sets the work going; pumping the host until it is
 * idle delivers the files and the server's answer. The second test compares the server entries of
 * two runs in one process, so it also covers the state that is shared through static holders and
 * must not leak from one run into the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestGame.hpp"
#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/dataTypes/TextfieldConfig.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/GameInfoReference.hpp"
#include "games/framework/StageReference.hpp"
#include "games/logicblocks/data/CustomRuleSet.hpp"
#include "games/utils/TextFormat.hpp"
#include "support/MinimalGameFixture.hpp"

namespace module_test {
namespace {

using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::GameInfoReference;
using brx::corvid::games::framework::StageReference;

// The minimal game started from its demo scenario's files, served as the host's files, with the
// server answering its "Refresh".
using ConfigurationRoadTest = test_support::MinimalGameFixture;

TEST_F(ConfigurationRoadTest,
       TheConfigurationIsDistributedTheLayersDrawnAndTheRefreshAnswerPublishedInOrder) {
    PublicationRecorder seen;
    for (const char* service :
         {"LAYERS", "LOAD_PRIORITIES", "PAGES", "OPTIONS", "FORMATTING", "TEXTFIELD_CONFIG", "SETTINGS",
          "SERVICE_PRACTICE", "SERVICE_TUTORIAL", "PROGRESSIVE", "CONFIG_COMPLETE"}) {
        seen.follow("AGENT_CONFIG", service);
    }
    seen.follow("AGENT_LAYERS", "LAYERSDONE");
    // PROGRESSIVE is followed here as well but is missing from the expected list: this scenario's
    // answer publishes none, and because the whole list is compared, an unexpected one would fail
    // the test.
    for (const char* service :
         {"VERB", "PLAYER", "FRAMEWORK", "FREEGAMES", "PROGRESSIVE", "REFRESH", "PACKET", "COMPLETE"}) {
        seen.follow("PUBLISHER_ON_RESPONSE", service);
    }
    seen.follow("DATA_RESPONSE", "ON_RESPONSE");
    seen.follow("DATA_OPTIONS", "UPDATE");

    host->startModule(game);
    host->pumpUntilIdle();

    // The position of each entry matters. LAYERSDONE comes straight after LAYERS, so the layers
    // are finished before the load priorities are handed out.
    EXPECT_EQ(seen.entries,
              (std::vector<std::string>{
                  "AGENT_CONFIG/LAYERS", "AGENT_LAYERS/LAYERSDONE", "AGENT_CONFIG/LOAD_PRIORITIES",
                  "AGENT_CONFIG/PAGES", "AGENT_CONFIG/OPTIONS", "AGENT_CONFIG/FORMATTING",
                  "AGENT_CONFIG/TEXTFIELD_CONFIG", "AGENT_CONFIG/SETTINGS", "AGENT_CONFIG/SERVICE_PRACTICE",
                  "AGENT_CONFIG/SERVICE_TUTORIAL", "AGENT_CONFIG/PROGRESSIVE", "AGENT_CONFIG/CONFIG_COMPLETE",
                  "PUBLISHER_ON_RESPONSE/VERB", "PUBLISHER_ON_RESPONSE/PLAYER",
                  "PUBLISHER_ON_RESPONSE/FRAMEWORK", "PUBLISHER_ON_RESPONSE/FREEGAMES",
                  "PUBLISHER_ON_RESPONSE/REFRESH", "PUBLISHER_ON_RESPONSE/PACKET",
                  // The completion's consumers answer within it.
                  "DATA_RESPONSE/ON_RESPONSE", "DATA_OPTIONS/UPDATE", "PUBLISHER_ON_RESPONSE/COMPLETE"}));
    // Exactly one packet may leave during the whole start; a second Refresh would make this list
    // longer and fail.
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket"),
              std::vector<std::string>{"server.sendPacket verb=Refresh body=<Request/>"});

    // Layers are listed front to back and built back to front.
    const auto& container = StageReference::stage();
    // An ASSERT rather than an EXPECT, because the reads by index below need all three children to
    // be there.
    ASSERT_EQ(container.numChildren(), 3);
    // Index 0 is the rearmost child of a display container, so the layer built first, the
    // background, sits there and the preloader at index 2 covers it.
    EXPECT_EQ(container.getChildAt(0)->name(), "Background");
    EXPECT_EQ(container.getChildAt(2)->name(), "Preloader");
    EXPECT_TRUE(container.getChildAt(0)->cacheAsBitmap());
    EXPECT_EQ(GameInfoReference::gameTypeID(), "21");
    EXPECT_EQ(GameInfoReference::packetVersion(), "3");
    const auto rules =
        Diplomat::publisherByName<brx::corvid::games::logicblocks::data::CustomRuleSet>("DATA_RULESET");
    EXPECT_EQ(rules->getValue("maxBet"), "500");
}

// A stopped module leaves only what the host handed over; a module started afresh in the same
// process then walks the same road, its files asked for again.
TEST_F(ConfigurationRoadTest, AfterTheExitOnlyTheHostInterfaceStaysAndARestartWalksTheSameRoad) {
    host->startModule(game);
    host->pumpUntilIdle();
    // Kept as a separate list, since the log is read again after the restart.
    const auto firstRoad = host->log().entriesStartingWith("server.");
    // Without this check two empty lists would compare equal at the end and the test would prove
    // nothing.
    ASSERT_FALSE(firstRoad.empty());
    // Both objects must exist before the stop; otherwise their absence afterwards would not show
    // that the stop removed them.
    ASSERT_TRUE(brx::corvid::games::components::loader::TheMostIntelligentLoader::exists());
    ASSERT_TRUE(brx::corvid::games::dataTypes::FormattingConfig::exists());

    host->stopModule();
    EXPECT_FALSE(brx::corvid::games::components::loader::TheMostIntelligentLoader::exists());
    EXPECT_FALSE(brx::corvid::games::dataTypes::FormattingConfig::exists());
    EXPECT_FALSE(brx::corvid::games::dataTypes::CreditFormatModel::exists());
    EXPECT_FALSE(brx::corvid::games::utils::TextFormat::instance());
    EXPECT_FALSE(brx::corvid::games::dataTypes::TextfieldConfig::exists());
    // Addresses are compared, so it must be the very same host object and not merely an equal one.
    EXPECT_EQ(&CorvidReference::corvid(), host.get());

    restart();
    EXPECT_FALSE(CorvidReference::isSet()) << "a fresh start clears what the exit keeps";
    host->startModule(game);
    host->pumpUntilIdle();
    // Equality covers the complete list, so the log must hold the second run's server entries
    // alone, in the same order and number as the first run's.
    EXPECT_EQ(host->log().entriesStartingWith("server."), firstRoad);
}

}  // namespace
}  // namespace module_test
