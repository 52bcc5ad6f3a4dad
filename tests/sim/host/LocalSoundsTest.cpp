/*
 * Exercises LocalSounds through what a group reports as now playing, what the HostLog recorded and
 * which events were raised. The fixture loads an art package from disk, and tests add sounds from
 * it to named groups and then play, stop or fade them. A listener flattens mute and volume events
 * into strings, so a test compares plain lists. Volume changes end on the shared Clock, which
 * moves only when a test advances it, so the timing is exact and needs no waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/host/ApiSoundEvent.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalSounds.hpp"

namespace sim::host {
namespace {

using platform::host::ApiSoundEvent;
using platform::time::Clock;
using testing::ElementsAre;
using testing::IsEmpty;

// PP_FIXTURES names the fixtures folder; without it the path is relative, so the tests must be
// started from the folder that holds tests/.
std::filesystem::path tablePackageFile() {
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table" / "table.art.xml";
}

// The fixture package brings one sound: id "Deal", exported as "SND_Deal".
class LocalSoundsTest : public testing::Test {
protected:
    // Each event becomes type, colon, group, then every id with a comma before it: a finished
    // change of two sounds gives "VOLUMEOVERTIME:Table,Deal,SND_Deal", while a mute, with no group
    // or ids, gives "MUTE:".
    LocalSoundsTest() {
        Clock::instance().reset();
        for (std::string_view type : {ApiSoundEvent::MUTE, ApiSoundEvent::VOLUMEOVERTIME}) {
            sounds.addEventListener(type, [this](platform::events::Event& event) {
                // A cast to a reference throws on a mismatch, so an event of another class under
                // these type names cannot pass unnoticed.
                const auto& sound = dynamic_cast<ApiSoundEvent&>(event);
                std::string ids;
                for (const std::string& id : sound.soundIds) {
                    ids += "," + id;
                }
                events.push_back(std::string(event.type()) + ":" + sound.group + ids);
            });
        }
    }
    // The body runs before the members are destroyed, so the clock is reset while sounds still
    // exists.
    ~LocalSoundsTest() override { Clock::instance().reset(); }

    // The group must have been added first. The ids come in the order of nowPlaying, where a sound
    // played again moves to the end.
    std::vector<std::string> playingIds(std::string_view group) const {
        std::vector<std::string> ids;
        for (const auto& playing : sounds.localGroup(group)->nowPlaying()) {
            ids.push_back(playing.id);
        }
        return ids;
    }

    // Members are built in the order written: classes has to precede package, whose initializer
    // uses it, and log has to precede sounds.
    platform::art::ClassRegistry classes;
    std::shared_ptr<platform::art::ArtPackage> package = std::make_shared<platform::art::ArtPackage>(
        platform::art::PackageReader::readFile(tablePackageFile()), classes);
    HostLog log;
    LocalSounds sounds{log};
    std::vector<std::string> events;
};

TEST_F(LocalSoundsTest, AddTakesThePackagesSoundsAndFaultsTheIdsItDoesNotHave) {
    const auto group = sounds.add(package, {"Deal", "SND_Deal", "Spin"}, "Table");

    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "Table");
    EXPECT_EQ(sounds.group("Table"), group);
    EXPECT_EQ(sounds.group("Roulette"), nullptr);
    EXPECT_THAT(sounds.localGroup("Table")->soundIds(), ElementsAre("Deal", "SND_Deal"))
        << "a sound is found by its id or its class name";
    EXPECT_THAT(log.faults(), ElementsAre("sounds.add: package fixture_table has no sound Spin"));

    EXPECT_EQ(sounds.add(package, {"Deal"}, "Table"), group) << "the same name extends the group";
    // The request is logged as it was made, Spin included; the missing sound shows up only as a
    // separate fault.
    EXPECT_THAT(log.entriesStartingWith("sounds.add"),
                ElementsAre("sounds.add package=fixture_table group=Table ids=Deal,SND_Deal,Spin",
                            "sounds.add package=fixture_table group=Table ids=Deal"));
}

TEST_F(LocalSoundsTest, PlayAndStopKeepNowPlayingTrue) {
    sounds.add(package, {"Deal", "SND_Deal"}, "Table");
    const auto group = sounds.localGroup("Table");

    sounds.play("Deal", "Table", 0, 2, 140);
    // Only this call passes a pan, and only its log line carries one.
    sounds.play("SND_Deal", "Table", 30, 0, 50, -1);
    ASSERT_EQ(group->nowPlaying().size(), 2u);
    // This reference is read only before the sound is played again below, since that changes the
    // list it points into.
    const auto& deal = group->nowPlaying()[0];
    EXPECT_EQ(deal.loops, 2);
    EXPECT_EQ(deal.volume, 100) << "clamped";
    EXPECT_EQ(deal.sound.durationMs, 120u);
    EXPECT_EQ(deal.sound.path.filename(), "deal.wav");
    EXPECT_THAT(log.entriesStartingWith("sounds.play"),
                ElementsAre("sounds.play id=Deal group=Table start=0 loops=2 volume=100",
                            "sounds.play id=SND_Deal group=Table start=30 loops=0 volume=50 pan=-1"));

    // Copied by value, because the replay replaces the entry it is read from.
    const auto firstPlay = group->nowPlaying()[0].playNumber;
    group->play("Deal", 10, 0);
    EXPECT_THAT(playingIds("Table"), ElementsAre("SND_Deal", "Deal")) << "playing again restarts it";
    EXPECT_GT(group->nowPlaying()[1].playNumber, firstPlay);

    sounds.stop("Deal", "Table");
    EXPECT_THAT(playingIds("Table"), ElementsAre("SND_Deal"));
    sounds.stopAll("Table");
    EXPECT_THAT(playingIds("Table"), IsEmpty());

    // Removing the group also stops what it plays: the pointer fetched earlier still works and
    // reports nothing playing, while a lookup by name gives null.
    sounds.play("Deal", "Table");
    sounds.removeAll("Table");
    EXPECT_EQ(sounds.group("Table"), nullptr);
    EXPECT_THAT(group->nowPlaying(), IsEmpty());
    EXPECT_THAT(log.faults(), IsEmpty());
}

// SND_Deal is in the package but was not added, so a group knows only the ids it was given. The
// start of each fault tells whether the call came through the host or straight through the group.
TEST_F(LocalSoundsTest, PlayingWhatWasNotAddedIsAFault) {
    sounds.add(package, {"Deal"}, "Table");

    sounds.play("SND_Deal", "Table");
    sounds.play("Deal", "Roulette");
    sounds.localGroup("Table")->play("Spin");

    EXPECT_THAT(log.faults(), ElementsAre("sounds.play: group Table has no sound SND_Deal",
                                          "sounds.play: no sound group Roulette",
                                          "soundGroup.play: group Table has no sound Spin"));
    EXPECT_THAT(playingIds("Table"), IsEmpty());
}

// The event arrives without the clock moving. It reads the same for muting and unmuting, so a
// listener has to ask mute() for the state.
TEST_F(LocalSoundsTest, SetMuteRaisesMuteAtOnce) {
    sounds.setMute(true);
    EXPECT_TRUE(sounds.mute());
    EXPECT_THAT(events, ElementsAre("MUTE:"));
    sounds.setMute(false);
    EXPECT_THAT(events, ElementsAre("MUTE:", "MUTE:"));
    EXPECT_THAT(log.entries(), ElementsAre("sounds.setMute mute=true", "sounds.setMute mute=false"));
}

TEST_F(LocalSoundsTest, AVolumeChangeEndsAfterItsTimeOnTheClock) {
    sounds.add(package, {"Deal", "SND_Deal"}, "Table");
    sounds.play("Deal", "Table");

    // The target of -20 is clamped to 0, in the log as well. SND_Deal is not playing, yet the
    // closing event names it along with Deal.
    sounds.setChannelVolumeOverTime({"Deal", "SND_Deal"}, "Table", 100, -20, 500);
    EXPECT_EQ(sounds.localGroup("Table")->nowPlaying()[0].volume, 100);
    // At 499 of 500 milliseconds nothing may be raised; the one more that follows makes the change
    // due.
    Clock::instance().advance(499);
    EXPECT_THAT(events, IsEmpty());
    Clock::instance().advance(1);
    EXPECT_THAT(events, ElementsAre("VOLUMEOVERTIME:Table,Deal,SND_Deal"));
    EXPECT_EQ(sounds.localGroup("Table")->nowPlaying()[0].volume, 0) << "ends at the clamped volume";
    EXPECT_THAT(log.entriesStartingWith("sounds.setChannelVolumeOverTime"),
                ElementsAre("sounds.setChannelVolumeOverTime ids=Deal,SND_Deal group=Table from=100 to=0 "
                            "milliseconds=500"));
}

TEST_F(LocalSoundsTest, StoppingAVolumeChangeCancelsThatIdOnly) {
    sounds.add(package, {"Deal", "SND_Deal"}, "Table");

    sounds.setChannelVolumeOverTime({"Deal", "SND_Deal"}, "Table", 0, 100, 200);
    sounds.stopVolumeOverTime("Deal", "Table");
    Clock::instance().advance(200);
    EXPECT_THAT(events, ElementsAre("VOLUMEOVERTIME:Table,SND_Deal"));

    // Both ways of cancelling are used here: Deal's change loses its only id, and SND_Deal's goes
    // with its group. Advancing by 1000 passes both end times, so the list must still hold just
    // the event from above.
    sounds.setChannelVolumeOverTime({"Deal"}, "Table", 0, 100, 200);
    sounds.stopVolumeOverTime("Deal", "Table");
    sounds.setChannelVolumeOverTime({"SND_Deal"}, "Table", 0, 100, 200);
    sounds.removeAll("Table");
    Clock::instance().advance(1000);
    EXPECT_THAT(events, ElementsAre("VOLUMEOVERTIME:Table,SND_Deal"))
        << "nothing left to change, nothing raised";
}

TEST_F(LocalSoundsTest, ANewChangeOfAnIdReplacesItsPendingOne) {
    sounds.add(package, {"Deal"}, "Table");

    // Left alone, this change would end at 100 and the next at 300. The clock passes both times,
    // so a single event proves that the first was dropped.
    sounds.setChannelVolumeOverTime({"Deal"}, "Table", 0, 100, 100);
    sounds.setChannelVolumeOverTime({"Deal"}, "Table", 100, 0, 300);
    Clock::instance().advance(300);
    EXPECT_THAT(events, ElementsAre("VOLUMEOVERTIME:Table,Deal"));
}

TEST_F(LocalSoundsTest, ADestroyedHostLeavesNoCallOnTheClock) {
    {
        // This host ends with the block while its volume change is still due at 100.
        LocalSounds other(log);
        other.add(package, {"Deal"}, "Table");
        other.setChannelVolumeOverTime({"Deal"}, "Table", 0, 100, 100);
    }
    Clock::instance().advance(100);  // would run into the destroyed object under the sanitizer
    SUCCEED();
}

}  // namespace
}  // namespace sim::host
