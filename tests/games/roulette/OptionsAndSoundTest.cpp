#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModuleStack.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/OptionsData.hpp"
#include "support/PublicationRecorder.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::logicblocks::data::OptionsData;

using OptionsAndSoundTest = ModuleStack;

struct StoredSwitch {
    const char* stored;
    bool muted;
};

class StoredSoundSwitchTest : public ModuleStack, public ::testing::WithParamInterface<StoredSwitch> {};

// The stored switch for all sounds, read when the round logic announces "REFRESH" and before the
// request goes out: only "true" mutes the group.
TEST_P(StoredSoundSwitchTest, IsReadBeforeTheFirstRefreshAndSetsTheSoundGroup) {
    const StoredSwitch c = GetParam();
    if (c.stored) {
        storage->saveData("zw", "switchOffAllSounds", c.stored);
    }
    storage->saveData("zw", "displayAsCoins", "true");
    make();
    test_support::PublicationRecorder updates;
    // After the sound agent, which follows at priority 0.
    updates.follow(OptionsData::PUBLISHER_NAME, OptionsData::SERVICE_UPDATE, -1);
    struct Seen {
        std::size_t refreshesSent;
        bool coins, allSoundsOff, muted;
    };
    std::vector<Seen> seen;
    updates.then = [&](auto& record) {
        const auto* options = record.template dataAs<OptionsData::Payload>();
        seen.push_back({host->log().entriesStartingWith("server.sendPacket verb=Refresh").size(),
                        options->displayAsCoins(), options->switchOffAllSounds(),
                        host->localSounds().group("Roulette")->mute()});
    };
    startModule();
    host->pumpUntilIdle();
    // The options page's first update and the re-read come on the same file, in no fixed order; the
    // re-read is the one that carries the stored coins option.
    const auto reread = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.coins; });
    ASSERT_NE(reread, seen.end());
    EXPECT_EQ(reread->refreshesSent, 0u);
    EXPECT_EQ(reread->allSoundsOff, c.muted);
    EXPECT_EQ(reread->muted, c.muted);
    EXPECT_EQ(host->localSounds().group("Roulette")->mute(), c.muted);
    EXPECT_EQ(host->log().entriesStartingWith("server.sendPacket verb=Refresh").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredSoundSwitchTest,
                         ::testing::Values(StoredSwitch{"true", true}, StoredSwitch{nullptr, false},
                                           StoredSwitch{"", false}, StoredSwitch{"TRUE", false},
                                           StoredSwitch{"1", false}));

// Before the sound package has arrived there is no group: an update changes nothing and raises nothing.
TEST_F(OptionsAndSoundTest, AnUpdateBeforeTheSoundGroupExistsChangesNothing) {
    storage->saveData("zw", "switchOffAllSounds", "true");
    make();
    host->startModule(game);
    ASSERT_EQ(host->localSounds().group("Roulette"), nullptr);
    auto options = Diplomat::publisherByName(OptionsData::PUBLISHER_NAME);
    brx::corvid::games::framework::server::TransportLayer record(
        OptionsData::Payload(dynamic_cast<OptionsData*>(options.get())));
    EXPECT_NO_THROW(options->syndicate(*options, OptionsData::SERVICE_UPDATE, &record));
    EXPECT_EQ(host->localSounds().group("Roulette"), nullptr);
    EXPECT_TRUE(host->log().faults().empty());
    // The stop removes the group, so let it come.
    host->pumpUntilIdle();
}

}  // namespace
}  // namespace roulette_test
