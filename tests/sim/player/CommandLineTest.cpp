/*
 * These tests hand CommandLine::parse lists of arguments and look at what comes back: the fields
 * of a PlayerOptions for a line it takes, or a UsageError for one it refuses. Nothing is started
 * and no file is opened, so names such as s.xml or a.png need not exist. Accepted lines come
 * first, then the ends of the number ranges, then a table of refused lines whose messages are
 * compared whole, so a change of wording in the parser has to be made here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "sim/player/CommandLine.hpp"
#include "sim/player/UsageError.hpp"

namespace sim::player {
namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    // The list holds no program name: its first entry is already an option. Values given as the
    // next argument and values after an equals sign are mixed in one line, so the two spellings
    // must work side by side.
    const PlayerOptions options = CommandLine::parse(
        {"--game", "minimal", "--seed=7", "--scale", "0.5", "--headless", "--frames=12", "--screenshot",
         "out/a.png", "--log", "debug", "--balance=2500"});
    EXPECT_EQ(options.game, "minimal");
    EXPECT_EQ(options.seed, 7U);
    EXPECT_DOUBLE_EQ(options.scale, 0.5);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.screenshot, std::filesystem::path("out/a.png"));
    EXPECT_EQ(options.log, platform::log::Level::debug);
    EXPECT_EQ(options.balance, 2500U);

    // An empty line is valid, and what comes back are the defaults. The balance stays an empty
    // optional rather than 0, because 0 is itself a balance the option takes and the two must be
    // told apart.
    const PlayerOptions plain = CommandLine::parse(std::vector<std::string_view>{});
    EXPECT_EQ(plain.game, "") << "no game named: the player picks its default";
    EXPECT_FALSE(plain.headless);
    EXPECT_DOUBLE_EQ(plain.scale, 1.0);
    EXPECT_EQ(plain.log, platform::log::Level::info);
    EXPECT_FALSE(plain.balance.has_value()) << "the game's own starting balance";
    // A headless run needs something that ends it; a scenario or a count of rounds will do in
    // place of --frames.
    EXPECT_TRUE(CommandLine::parse({"--headless", "--scenario", "s.xml"}).scenario.has_value());
    EXPECT_EQ(CommandLine::parse({"--headless", "--rounds", "3"}).rounds, 3);
    // The demo plays in the window too.
    const PlayerOptions windowedDemo = CommandLine::parse({"--rounds", "2"});
    EXPECT_EQ(windowedDemo.rounds, 2);
    EXPECT_FALSE(windowedDemo.headless);
    // The scenario runner's spelling, in both forms, and the player's older one.
    EXPECT_EQ(CommandLine::parse({"--log-level=warn"}).log, platform::log::Level::warn);
    EXPECT_EQ(CommandLine::parse({"--log-level", "off"}).log, platform::log::Level::off);
    EXPECT_EQ(CommandLine::parse({"--log=error"}).log, platform::log::Level::error);
}

// The ends of each range are taken: the window from 0.00125 to 8, screenshots up to 4.04, a new
// player's balance up to what leaves room for the largest win.
TEST(CommandLineTest, TakesTheEndsOfEachRange) {
    for (const char* scale : {"0.00125", "8"}) {
        EXPECT_DOUBLE_EQ(CommandLine::parse({"--scale", scale}).scale, std::stod(scale));
    }
    // Asking for a screenshot lowers the top of the range from 8 to 4.04; --frames=1 is there
    // because --headless is refused alone.
    EXPECT_DOUBLE_EQ(CommandLine::parse({"--headless", "--frames=1", "--screenshot=a.png", "--scale=4.04"}).scale, 4.04);
    // This is 100000 cents below 4294967295, the largest unsigned 32-bit number.
    EXPECT_EQ(CommandLine::parse({"--balance", "4294867295"}).balance, 4294867295U);
}

TEST(CommandLineTest, RefusesBadLinesNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // A few rows sit just past a limit: 4294967296 is one more than 32 bits hold, and 4.05 is fine
    // for a window but not with --screenshot. The row with --frames 0 also passes --headless, or
    // the missing --headless could be the complaint instead. --log and --log-level count as one
    // option, so giving both is giving it twice, and messages use the longer name.
    const std::vector<Case> cases{
        {{"--colour", "red"}, "unknown option --colour"},
        {{"minimal"}, "unexpected argument \"minimal\""},
        {{"--"}, "unexpected argument \"--\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x7"}, "--seed takes a number, not \"x7\""},
        {{"--seed", "-1"}, "--seed takes a number, not \"-1\""},
        {{"--seed", "4294967296"}, "--seed takes a number, not \"4294967296\""},
        {{"--seed=7", "--seed=8"}, "--seed is given twice"},
        {{"--scale", "0"}, "--scale takes a number from 0.00125 to 8, not \"0\""},
        {{"--scale", "nan"}, "--scale takes a number from 0.00125 to 8, not \"nan\""},
        {{"--scale", "0.0001"}, "--scale takes a number from 0.00125 to 8, not \"0.0001\""},
        {{"--scale", "8.01"}, "--scale takes a number from 0.00125 to 8, not \"8.01\""},
        {{"--headless", "--frames", "1", "--screenshot", "a.png", "--scale", "4.05"},
         "--scale 4.05 makes screenshots larger than a picture holds; screenshots take --scale up to 4.04"},
        {{"--balance", "4294867296"},
         "--balance takes cents from 0 to 4294867295, which leaves room for the largest win, not \"4294867296\""},
        {{"--scale", "2x"}, "--scale takes a number, not \"2x\""},
        {{"--game="}, "--game takes a game's name"},
        {{"--log-level", "loud"}, "--log-level takes debug, info, warn, error or off, not \"loud\""},
        {{"--log", "loud"}, "--log-level takes debug, info, warn, error or off, not \"loud\""},
        {{"--log=info", "--log-level=warn"}, "--log-level is given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "10"}, "--frames needs --headless"},
        {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
        {{"--headless"}, "--headless needs --frames N, --rounds N or --scenario FILE"},
        {{"--headless", "--rounds", "0"}, "--rounds takes a count from 1 to 1000, not \"0\""},
        {{"--headless", "--rounds", "2", "--frames", "5"}, "--headless takes one of --frames, --rounds and --scenario"},
        {{"--balance", "-5"}, "--balance takes a number, not \"-5\""},
        {{"--headless", "--frames", "0"}, "--frames takes a count from 1 to 1000000, not \"0\""},
        {{"--headless", "--scenario", "s.xml", "--game", "minimal"}, "--scenario names its own game; leave out --game"},
    };
    for (const Case& each : cases) {
        try {
            CommandLine::parse(each.arguments);
            // Reached only if parse did not throw. ADD_FAILURE notes the failure without leaving
            // the test, so the remaining rows are still tried.
            ADD_FAILURE() << "accepted: " << each.message;
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), each.message);
        }
    }
}

// Without --help this line would be refused, as --frames needs --headless; asking for help lifts
// that demand.
TEST(CommandLineTest, HelpNeedsNothingElse) {
    EXPECT_TRUE(CommandLine::parse({"--help", "--frames", "3"}).help);
}

}  // namespace
}  // namespace sim::player
