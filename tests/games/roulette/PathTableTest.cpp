/*
 * Checks how PathManager reads the table of ball runs, how it picks a run for a number, and that
 * the built-in table agrees with the wheel. Most tests write a small table field by field,
 * compress it and hand it to the manager, so each expected value or message can be worked out from
 * the bytes written. The last two tests use the real data: the order and colours of the pockets,
 * and the start and end of every run in the table the manager loads by default.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "PocketUnder.hpp"
#include "games/roulette/config/BetConfig.hpp"
#include "games/roulette/util/MathUtil.hpp"
#include "games/roulette/wheel/PathManager.hpp"
#include "games/roulette/wheel/WheelPockets.hpp"
#include "support/Deflated.hpp"

namespace {

using brx::corvid::games::roulette::config::BetConfig;
using brx::corvid::games::roulette::util::MathUtil;
using brx::corvid::games::roulette::wheel::Path;
using brx::corvid::games::roulette::wheel::PathManager;
using brx::corvid::games::roulette::wheel::PathTableError;
using brx::corvid::games::roulette::wheel::WheelPockets;

using Bytes = std::vector<std::uint8_t>;

// A path table written field by field, as the generator writes it.
struct TableWriter {
    // Plain bytes, not yet compressed; managerOf does that before the manager sees them.
    Bytes bytes;
    // Writes the highest byte first: 999 is 0x3E7 and becomes 00 00 03 E7. The cast to unsigned
    // makes a negative value shift as its bit pattern, so -1 becomes four FF bytes.
    TableWriter& i32(std::int32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        }
        return *this;
    }
    // Keeps the exact bits of the float, which lets NaN and infinity be written as well; 1.0f
    // becomes 3F 80 00 00.
    TableWriter& f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }
    // One run with the given bounce times and positions (hundredths, x then y).
    TableWriter& run(std::int32_t landId, float time, std::int32_t endRotation,
                     const std::vector<float>& sounds, const std::vector<std::int32_t>& xy) {
        // A record is five fields of 4 bytes, then 4 bytes for each sound and 8 for each frame.
        // The shortest, with one frame and no sound, takes 28 bytes. Both counts come from the
        // vectors, so a wrong count has to be written with i32 by hand.
        i32(landId).i32(static_cast<std::int32_t>(xy.size() / 2)).f32(time).i32(endRotation);
        i32(static_cast<std::int32_t>(sounds.size()));
        for (float at : sounds) {
            f32(at);
        }
        for (std::int32_t v : xy) {
            i32(v);
        }
        return *this;
    }
};

PathManager managerOf(const TableWriter& table) {
    return PathManager(test_support::deflated(table.bytes));
}

// Sound times become gaps from the one before: 0.5, 1.2 and 1.1 give 0.5, 0.7 and 0.1, the last
// without its sign. Rotations and positions are stored in hundredths. The rotation is cut towards
// zero, so 999 gives 9 and -999 gives -9, while positions keep their fraction.
TEST(PathTableTest, DecodesIntervalsEndRotationPositionsAndDuration) {
    TableWriter table;
    table.i32(3)
        .run(17, 4.35f, 999, {0.5f, 1.2f, 1.1f}, {-15484, -15757, 100, -1})
        .run(17, 2.0f, -999, {}, {0, 0})
        .run(3, 1.0f, 0, {0.4f, 0.7f}, {5, 5});
    const PathManager manager = managerOf(table);
    ASSERT_EQ(manager.pathsOf(17).size(), 2u);
    const Path& first = manager.pathsOf(17)[0];
    EXPECT_EQ(first.landId(), 17);
    EXPECT_EQ(first.totalFrames(), 2);
    EXPECT_EQ(first.endRotation(), 9);
    EXPECT_EQ(static_cast<std::int32_t>(first.time() * 1000), 4349);  // 4.35f lies just below 4.35
    ASSERT_EQ(first.sounds.size(), 3u);
    EXPECT_NEAR(first.sounds[0], 0.5, 1e-6);
    EXPECT_NEAR(first.sounds[1], 0.7, 1e-6);
    EXPECT_NEAR(first.sounds[2], 0.1, 1e-6);
    EXPECT_DOUBLE_EQ(first.posx[0], -154.84);
    EXPECT_DOUBLE_EQ(first.posy[0], -157.57);
    EXPECT_DOUBLE_EQ(first.posx[1], 1.0);
    EXPECT_DOUBLE_EQ(first.posy[1], -0.01);
    const Path& second = manager.pathsOf(17)[1];
    EXPECT_EQ(second.endRotation(), -9);
    EXPECT_TRUE(second.sounds.empty());
    EXPECT_EQ(manager.pathsOf(3).at(0).sounds.size(), 2u);
    // Looking up a number without runs, or one outside the wheel, gives an empty list and no
    // error; only getAvailablePathById falls back.
    EXPECT_TRUE(manager.pathsOf(0).empty());
    EXPECT_TRUE(manager.pathsOf(37).empty());
}

TEST(PathTableTest, PicksEveryRunOfANumberAlikeAndFallsBackOnTheFirstRunOfZero) {
    TableWriter table;
    // Each run has its own position, so the position read back tells which record was picked. The
    // first run of zero is the fifth record and reads as 0.05.
    table.i32(6)
        .run(17, 1.0f, 0, {}, {1, 1})
        .run(17, 1.0f, 0, {}, {2, 2})
        .run(5, 1.0f, 0, {}, {3, 3})
        .run(8, 1.0f, 0, {}, {4, 4})
        .run(0, 1.0f, 0, {}, {5, 5})
        .run(0, 1.0f, 0, {}, {6, 6});
    const PathManager manager = managerOf(table);
    // A fixed seed makes the draws, and so the count below, the same in each run.
    MathUtil::seed(30);
    int firstOf17 = 0;
    constexpr int PICKS = 4000;
    for (int i = 0; i < PICKS; ++i) {
        const Path& path = manager.getAvailablePathById(17);
        ASSERT_EQ(path.landId(), 17);
        firstOf17 += path.posx[0] == 0.01 ? 1 : 0;
    }
    // Two runs drawn alike should give about 2000 each. The margin of 200 is over six standard
    // deviations, as one is about 32 for 4000 draws.
    EXPECT_NEAR(firstOf17, PICKS / 2, PICKS / 20);
    EXPECT_EQ(manager.getAvailablePathById(5).posx[0], 0.03);
    // A number without runs, and one outside the wheel, get the table's fifth record.
    for (std::int32_t number : {36, 37, -1}) {
        EXPECT_EQ(manager.getAvailablePathById(number).posx[0], 0.05) << number;
    }
}

TEST(PathTableTest, RefusesATableThatDoesNotHoldTogetherNamingTheField) {
    const std::vector<std::int32_t> frame = {1, 1};
    struct Case {
        const char* name;
        TableWriter table;
        std::string message;
    };
    std::vector<Case> cases;
    cases.push_back({"no count", TableWriter{}, "path table: run count needs 4 bytes, 0 left"});
    // The count is checked against the shortest possible record before any record is read: 2 * 28
    // = 56 bytes, with 28 present.
    cases.push_back({"count beyond the bytes", TableWriter{}.i32(2).run(1, 1.0f, 0, {}, frame),
                     "path table: run count 2 needs 56 bytes, 28 left"});
    cases.push_back({"negative count", TableWriter{}.i32(-1), "path table: run count -1 is negative"});
    cases.push_back({"landing number 37", TableWriter{}.i32(1).run(37, 1.0f, 0, {}, frame),
                     "path table: record 0: landing number 37 is not 0 to 36"});
    cases.push_back({"landing number -1", TableWriter{}.i32(1).run(-1, 1.0f, 0, {}, frame),
                     "path table: record 0: landing number -1 is not 0 to 36"});
    // The two extra zeros bring the record up to 28 bytes. Without them the check of the run count
    // would refuse the table before the frame count was looked at.
    cases.push_back({"no frame", TableWriter{}.i32(1).run(1, 1.0f, 0, {}, {}).i32(0).i32(0),
                     "path table: record 0: frame count 0 is below 1"});
    // 0.0009 seconds is 0.9 ms, just under the limit.
    cases.push_back({"below 1 ms", TableWriter{}.i32(1).run(1, 0.0009f, 0, {}, frame),
                     "path table: record 0: duration 0.000900 is not a finite time of at least 1 ms"});
    cases.push_back({"not finite",
                     TableWriter{}.i32(1).run(1, std::numeric_limits<float>::quiet_NaN(), 0, {}, frame),
                     "path table: record 0: duration nan is not a finite time of at least 1 ms"});
    // 3e6 seconds is 3,000,000,000 ms, more than a signed 32-bit number can hold, and is refused
    // with the same message as a duration that is too short.
    cases.push_back({"beyond the wheel's clock", TableWriter{}.i32(1).run(1, 3e6f, 0, {}, frame),
                     "path table: record 0: duration 3000000.000000 is not a finite time of at least 1 ms"});
    // Five sounds need 20 bytes, but only the 8 of the single frame follow.
    cases.push_back({"sound count beyond the bytes",
                     TableWriter{}.i32(1).i32(1).i32(1).f32(1.0f).i32(0).i32(5).i32(1).i32(1),
                     "path table: record 0: sound count 5 needs 20 bytes, 8 left"});
    cases.push_back({"sound time not finite", TableWriter{}.i32(1).run(1, 1.0f, 0, {INFINITY}, frame),
                     "path table: record 0: sound time inf is not a finite time"});
    // 1000 frames of 8 bytes are claimed and 16 bytes follow, so the count is refused before any
    // frame is read.
    cases.push_back(
        {"frames beyond the bytes",
         TableWriter{}.i32(1).i32(1).i32(1000).f32(1.0f).i32(0).i32(0).i32(1).i32(1).i32(1).i32(1),
         "path table: record 0: frame count 1000 needs 8000 bytes, 16 left"});
    cases.push_back({"bytes after the last record", TableWriter{}.i32(1).run(1, 1.0f, 0, {}, frame).i32(0),
                     "path table: 4 bytes after the last record"});
    // The first record has three frames and takes 44 bytes, the second only its 20 of fields.
    // Together that is 64, enough to pass the 56 asked for two records, so the error is found in
    // record 1 itself.
    cases.push_back(
        {"second record cut",
         TableWriter{}.i32(2).run(1, 1.0f, 0, {}, {1, 1, 2, 2, 3, 3}).i32(2).i32(2).f32(1.0f).i32(0).i32(0),
         "path table: record 1: frame count 2 needs 16 bytes, 0 left"});
    for (const Case& c : cases) {
        // Only PathTableError is caught, so another exception type fails the test. ADD_FAILURE
        // does not stop the loop, and the remaining cases are still tried.
        try {
            (void)managerOf(c.table);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const PathTableError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
    // These bytes are passed without compression, so the failure comes from unpacking and not from
    // a field of the table.
    EXPECT_THROW(PathManager(Bytes{1, 2, 3}), std::runtime_error);
}

TEST(PathTableTest, ANumberWithoutRunsAndNoZeroToFallBackOnIsAnError) {
    TableWriter table;
    // The only run belongs to 4, so a request for 5 finds neither its own run nor one of zero.
    table.i32(1).run(4, 1.0f, 0, {}, {1, 1});
    PathManager manager = managerOf(table);
    EXPECT_THROW((void)manager.getAvailablePathById(5), PathTableError);
    manager.dispose();
    EXPECT_TRUE(manager.pathsOf(4).empty());
}

TEST(WheelPocketsTest, EveryNumberHasOnePocketAndTheColoursAlternateAroundTheZero) {
    // A set drops duplicates, so 37 entries with 0 as the least and 36 as the greatest can only be
    // every number once.
    std::set<std::int32_t> seen(WheelPockets::ORDER.begin(), WheelPockets::ORDER.end());
    EXPECT_EQ(seen.size(), 37u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 36);
    EXPECT_EQ(WheelPockets::ORDER[0], 0);
    // Starts after the zero. Odd places are red and even ones black, so the zero has red on one
    // side and, from place 36, black on the other.
    for (std::size_t i = 1; i < WheelPockets::ORDER.size(); ++i) {
        const std::int32_t colour = WheelPockets::colourOf(WheelPockets::ORDER[i]);
        EXPECT_EQ(colour, i % 2 == 1 ? BetConfig::RED : BetConfig::BLACK) << WheelPockets::ORDER[i];
    }
}

TEST(ShippedPathTableTest, EveryNumberHasARunFromTheWaitingPointIntoItsPocketOnTheTurnedWheel) {
    // Without an argument the manager loads its built-in table.
    const PathManager manager;
    // The waiting point is given as a radius and an angle in degrees, turned here into the x and y
    // that the runs use.
    const double waitX =
        WheelPockets::WAIT_RADIUS * std::cos(WheelPockets::WAIT_ANGLE * std::numbers::pi / 180.0);
    const double waitY =
        WheelPockets::WAIT_RADIUS * std::sin(WheelPockets::WAIT_ANGLE * std::numbers::pi / 180.0);
    for (std::int32_t number = 0; number <= 36; ++number) {
        ASSERT_FALSE(manager.pathsOf(number).empty()) << number;
        // So the fallback to 0 never shows a number other than the server's.
        EXPECT_EQ(manager.getAvailablePathById(number).landId(), number);
        for (const Path& path : manager.pathsOf(number)) {
            // With two frames or more, the start and the end checked below are separate positions.
            ASSERT_GE(path.totalFrames(), 2);
            // Positions are stored in whole hundredths, so the computed point can be met only to
            // within 0.01.
            EXPECT_NEAR(path.posx.front(), waitX, 0.01) << number;
            EXPECT_NEAR(path.posy.front(), waitY, 0.01) << number;
            // The wheel keeps turning while the ball runs, so the pocket is looked up with the
            // wheel turned by duration times degrees per second.
            EXPECT_EQ(roulette_test::pocketUnder(path.posx.back(), path.posy.back(),
                                                 path.time() * WheelPockets::WHEEL_DPS),
                      number);
            EXPECT_FALSE(path.sounds.empty()) << number;
        }
    }
}

}  // namespace
