/*
 * HeadlessPlayer is run here inside the test program, for a number of frames, through a scenario
 * file and through a demo, and is judged by what it leaves behind: the status it returns, the PNG
 * files in a temporary folder and the lines it logged. Seeds are fixed where the outcome of a spin
 * is checked. One test uses PlayerHost directly to restart a game on the same stores, and the last
 * one starts the built player as a separate process and reads its output and exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/PngDecoder.hpp"
#include "sim/player/HeadlessPlayer.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/player/PlayerHost.hpp"
#include "support/LogLines.hpp"
#include "support/TempFolder.hpp"

namespace sim::player {
namespace {

using testing::HasSubstr;

// Reads the file as raw bytes; stream buffer iterators skip no white space, which formatted
// reading would. A file that cannot be opened gives an empty vector, not an exception.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh fixture is built for each test, so the folder and the noted lines start anew. The log
// lines serve twice: tests search them for expected text, and print the warnings when a run
// returns the wrong status.
class HeadlessPlayerTest : public testing::Test {
protected:
    test_support::TempFolder temp;
    // The lines written, one string.
    std::string written() const {
        std::string all;
        for (const std::string& line : logged.lines) {
            all += line + "\n";
        }
        return all;
    }
    // Keeps the lines that begin with "warn " and drops the rest; a line of another level has to
    // be looked for in written().
    std::string warnings() const {
        std::string all;
        for (const std::string& line : logged.lines) {
            all += line.starts_with("warn ") ? line + "\n" : "";
        }
        return all;
    }

    test_support::LogLines logged;
    const platform::log::Logger log{"player"};
    PlayerGames games = PlayerGames::standard();
};

TEST_F(HeadlessPlayerTest, RunsFramesAndWritesTheStageAtTheAskedScale) {
    PlayerOptions options;
    options.headless = true;
    options.frames = 30;
    options.scale = 0.5;
    // The shots folder is not made by the test, so the picture can be read back only if the run
    // creates the folder itself.
    options.screenshot = temp.path() / "shots" / "end.png";
    EXPECT_EQ(HeadlessPlayer(log).runFrames(games.find("minimal"), PlayerStores::inMemory(), options), 0)
        << warnings();
    const auto picture = platform::art::PngDecoder::decode(fileBytes(*options.screenshot));
    // The stage of 1280 x 800 at scale 0.5.
    EXPECT_EQ(picture.width, 640U);
    EXPECT_EQ(picture.height, 400U);
    EXPECT_EQ(warnings(), "") << "no faults, no warnings";
    EXPECT_THAT(written(), HasSubstr("host: call module.start")) << "the host's log at debug";
}

// The smallest and the largest scale the command line takes for screenshots make pictures.
TEST_F(HeadlessPlayerTest, WritesShotsAtBothEndsOfTheScaleRange) {
    struct Case {
        double scale;
        unsigned width;
        unsigned height;
    };
    // Sizes are rounded to whole pixels: 1280 x 0.00125 is 1.6 and becomes 2, 800 x 0.00125 is 1;
    // 1280 x 4.04 is 5171.2 and becomes 5171, 800 x 4.04 is 3232.
    for (const Case& c : {Case{0.00125, 2, 1}, Case{4.04, 5171, 3232}}) {
        PlayerOptions options;
        options.headless = true;
        options.frames = 1;
        options.scale = c.scale;
        // Both turns write to the same name, so the second one must replace the picture left by
        // the first.
        options.screenshot = temp.path() / "end.png";
        EXPECT_EQ(HeadlessPlayer(log).runFrames(games.find("minimal"), PlayerStores::inMemory(), options), 0)
            << warnings();
        const auto picture = platform::art::PngDecoder::decode(fileBytes(*options.screenshot));
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
    }
}

TEST_F(HeadlessPlayerTest, PlaysAScenarioWithAShotAfterEachStep) {
    PlayerOptions options;
    options.headless = true;
    options.scenario = std::filesystem::path(PP_SCENARIOS) / "minimal" / "scenario.xml";
    options.screenshot = temp.path() / "demo.png";
    EXPECT_EQ(HeadlessPlayer(log).runScenario(options), 0) << warnings();
    // The start and its eight steps.
    for (int shot = 0; shot <= 8; ++shot) {
        EXPECT_TRUE(std::filesystem::exists(HeadlessPlayer::numbered(*options.screenshot, shot))) << shot;
    }
    // Numbering starts at 0, so shot 9 would be a tenth picture, one more than the scenario calls
    // for.
    EXPECT_FALSE(std::filesystem::exists(HeadlessPlayer::numbered(*options.screenshot, 9)));
    // The file named in the options is written too, beside the numbered ones, with no number added
    // to it.
    const auto last = platform::art::PngDecoder::decode(fileBytes(*options.screenshot));
    EXPECT_EQ(last.width, 1280U) << "the reference stage";
    EXPECT_EQ(last.height, 800U);

    // The root element is never closed. A file that cannot be read as a scenario ends in status 1
    // and a log line naming it, not in an exception that reaches the caller.
    options.scenario = temp.write("bad.xml", "<scenario module=\"minimal\">");
    EXPECT_EQ(HeadlessPlayer(log).runScenario(options), 1);
    EXPECT_THAT(written(), HasSubstr("bad.xml"));
}

// The roulette's demo: a shot after the start and after each step, named by it, the last also as
// the file named; the log says each step and, after the spin, the number and both balances.
TEST_F(HeadlessPlayerTest, PlaysTheRouletteDemoWithANamedShotAfterEachStep) {
    PlayerOptions options;
    options.headless = true;
    options.rounds = 1;
    options.seed = 5;
    options.scale = 0.25;
    options.screenshot = temp.path() / "roulette.png";
    EXPECT_EQ(HeadlessPlayer(log).runDemo(games.find("roulette"), options), 0) << warnings();
    // The place in this list is the shot's number, so "start" is shot 0 and "rebet" shot 8. A step
    // added to or dropped from the demo moves the numbers after it, and the 8 used below with
    // them.
    const std::vector<std::string> steps = {"start",     "tutorial closed", "bet",     "clear", "bet again",
                                            "spin",      "ball landed",     "settled", "rebet"};
    for (std::size_t shot = 0; shot < steps.size(); ++shot) {
        EXPECT_TRUE(std::filesystem::exists(HeadlessPlayer::numbered(*options.screenshot, static_cast<int>(shot),
                                                                     steps[shot])))
            << steps[shot];
    }
    EXPECT_EQ(fileBytes(*options.screenshot),
              fileBytes(HeadlessPlayer::numbered(*options.screenshot, 8, "rebet")))
        << "the last shot";
    EXPECT_THAT(written(), HasSubstr("demo: clear\n"));
    // The number and the balances follow from seed 5; another seed, or more random numbers drawn
    // before the spin, would change this line.
    EXPECT_THAT(written(), HasSubstr("demo: spin 1: the ball landed on 3; the table holds 999.00, the console "
                                     "shows $999.00\n"));
    EXPECT_EQ(warnings(), "");
}

// Seed 5's first spin takes the whole balance of 1.00; the next round's stake finds nothing to cover
// it, and the demo stops there, saying so, rather than wait on a wheel that never turns.
TEST_F(HeadlessPlayerTest, ARouletteDemoWhoseSpinDoesNotStartStopsWithStatus2AndSaysWhy) {
    PlayerOptions options;
    options.headless = true;
    options.rounds = 2;
    options.seed = 5;
    // The balance is counted in cents, so 100 is 1.00.
    options.balance = 100;
    // Status 2 sets a demo that stopped early apart from one that played through, which returns 0.
    EXPECT_EQ(HeadlessPlayer(log).runDemo(games.find("roulette"), options), 2);
    EXPECT_THAT(written(), HasSubstr("spin 2 did not start: the console shows $0.00 against a stake of 2.00"));
    EXPECT_THAT(written(), testing::Not(HasSubstr("spin 2: the ball landed")));
}

TEST_F(HeadlessPlayerTest, NumbersShotsBesideTheFileNamed) {
    EXPECT_EQ(HeadlessPlayer::numbered("out/demo.png", 3), std::filesystem::path("out/demo-03.png"));
    EXPECT_EQ(HeadlessPlayer::numbered("demo.png", 12), std::filesystem::path("demo-12.png"));
    EXPECT_EQ(HeadlessPlayer::numbered("out/demo.png", 4, "insurance refused"),
              std::filesystem::path("out/demo-04-insurance-refused.png"));
}

TEST_F(HeadlessPlayerTest, WhatTheGameStoresSurvivesARestart) {
    {
        // The inner block matters: the stores in a folder serve one player at a time, so this
        // player must be destroyed before the next one opens the same folder.
        PlayerHost player(games.find("minimal"), PlayerStores::inFolder(temp.path()), 1);
        player.start();
        player.host().storage().saveData("m1", "gestures", "false");
        player.stop();
    }
    PlayerHost again(games.find("minimal"), PlayerStores::inFolder(temp.path()), 1);
    // The second player is not started: stored data and the size of the stage are there as soon as
    // it is built.
    EXPECT_EQ(again.host().storage().loadData("m1", "gestures"), "false");
    EXPECT_EQ(again.stage().stageWidth(), 1280);
    EXPECT_EQ(again.stage().stageHeight(), 800);
}

// The program itself: bad command lines end with status 1 and say why.
TEST(PlayerProgramTest, RefusesBadCommandLinesWithAClearMessage) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Only a part of the output is matched, so other text may stand around the message, such as
    // further games after "minimal" in the list.
    for (const Case& each : std::vector<Case>{
             {"--game poker --headless --frames 1", "no game named \"poker\"; the games are: blackjack, minimal"},
             {"--game minimal --headless --rounds 1", "--rounds plays the demo of blackjack or roulette, not minimal"},
             {"--frames 3", "--frames needs --headless"},
             {"--volume 3", "unknown option --volume"},
         }) {
        // popen passes on standard output alone; 2>&1 sends standard error down the same pipe, so
        // the message is found on either.
        const std::string command = std::string(PP_PLAYER) + " " + each.arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        // fgets takes at most 255 characters at a time; longer lines arrive in pieces and are
        // joined again here.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        // pclose waits for the program to end and returns a wait status, from which WEXITSTATUS
        // takes the exit code.
        const int status = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), 1) << each.arguments << "\n" << output;
        EXPECT_THAT(output, HasSubstr(each.message)) << each.arguments;
    }
}

}  // namespace
}  // namespace sim::player
