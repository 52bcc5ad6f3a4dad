/*
 * Changes a LocalSounds step by step and polls a SoundMonitor after each step, checking which
 * plays, stops and volume changes that poll reports. The monitor remembers what it has already
 * told, so every poll uses up its news and the result depends on the polls before it. The fixture
 * loads a real art package and resets the shared clock around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/art/ArtPackage.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalSounds.hpp"
#include "sim/player/SoundMonitor.hpp"

namespace sim::player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Key = SoundMonitor::Key;

std::filesystem::path tablePackageFile() {
    // Without PP_FIXTURES the path is relative, so the tests must then run from the folder that
    // holds tests/fixtures.
    const char* fixtures = std::getenv("PP_FIXTURES");
    return std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "art" / "table" / "table.art.xml";
}

// The fixture package brings one sound, "Deal", added to the group "Table".
class SoundMonitorTest : public testing::Test {
protected:
    SoundMonitorTest() {
        platform::time::Clock::instance().reset();
        sounds.add(package, {"Deal"}, "Table");
    }
    ~SoundMonitorTest() override { platform::time::Clock::instance().reset(); }

    platform::art::ClassRegistry classes;
    std::shared_ptr<platform::art::ArtPackage> package = std::make_shared<platform::art::ArtPackage>(
        platform::art::PackageReader::readFile(tablePackageFile()), classes);
    // Stands before `sounds`, which is built from it: members are built in the order they are
    // declared.
    host::HostLog log;
    host::LocalSounds sounds{log};
    SoundMonitor monitor;
};

TEST_F(SoundMonitorTest, ReportsEachPlayOnceAndItsStop) {
    // The volume goes in as a percentage and comes out as a fraction, 50 as 0.5; the pan keeps its
    // value.
    sounds.play("Deal", "Table", 250, 2, 50, -0.5);
    const SoundMonitor::Changes first = monitor.poll(sounds);
    ASSERT_EQ(first.started.size(), 1U);
    const SoundMonitor::Start& start = first.started.front();
    EXPECT_EQ(start.file.filename(), "deal.wav");
    EXPECT_TRUE(start.file.is_absolute()) << start.file;
    EXPECT_DOUBLE_EQ(start.startMs, 250);
    EXPECT_EQ(start.loops, 2);
    EXPECT_DOUBLE_EQ(start.volume, 0.5);
    EXPECT_DOUBLE_EQ(start.pan, -0.5);
    EXPECT_THAT(monitor.poll(sounds).started, IsEmpty()) << "a sound still playing is not begun again";

    // Playing it again restarts it: the old play stops, a new one begins.
    sounds.play("Deal", "Table");
    const SoundMonitor::Changes again = monitor.poll(sounds);
    // A key names one play, not one sound, so a restart shows as the old key stopped and a new key
    // started in the same poll.
    EXPECT_THAT(again.stopped, ElementsAre(start.key));
    ASSERT_EQ(again.started.size(), 1U);
    EXPECT_NE(again.started.front().key, start.key);

    sounds.stop("Deal", "Table");
    EXPECT_THAT(monitor.poll(sounds).stopped, ElementsAre(again.started.front().key));
}

TEST_F(SoundMonitorTest, MutingSilencesWhatPlaysAndUnmutingGivesItBack) {
    sounds.play("Deal", "Table", 0, 0, 80);
    const Key key = monitor.poll(sounds).started.at(0).key;
    sounds.setMute(true);
    // Muting changes the volume reported under the same key, 0.8 to 0.0 and back; the play itself
    // goes on.
    EXPECT_THAT(monitor.poll(sounds).volumes, ElementsAre(std::pair{key, 0.0}));
    sounds.setMute(false);
    EXPECT_THAT(monitor.poll(sounds).volumes, ElementsAre(std::pair{key, 0.8}));
    sounds.group("Table")->setMute(true);
    EXPECT_THAT(monitor.poll(sounds).volumes, ElementsAre(std::pair{key, 0.0})) << "a muted group as well";
}

}  // namespace
}  // namespace sim::player
