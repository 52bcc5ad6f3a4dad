/*
 * Pins down how scenario XML becomes a Scenario, and how errors are worded when it cannot. The
 * fixture writes a text to scenario.xml in a temporary folder and reads it back through a new
 * ScenarioReader, so relative paths in the text resolve against that folder. Well-formed texts are
 * checked for their fields, their step order, the source line of a step and the variant holding
 * its action. Malformed steps and answers are wrapped by helpers that fix their line number,
 * because the messages quote it. Missing, oversized and non-regular files are tested through their
 * paths.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "sim/scenario/ModuleCatalogue.hpp"
#include "sim/scenario/ScenarioError.hpp"
#include "sim/scenario/ScenarioReader.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"

namespace sim::scenario::test {
namespace {

using test_support::errorText;

// A scenario with one place for steps, on line 4.
std::string withStep(const std::string& step) {
    return "<scenario module=\"minimal\" files=\"files\">\n"
           "  <gameset url=\"m/\"/>\n"
           "  <steps>\n"
           "    " +
           step +
           "\n"
           "  </steps>\n"
           "</scenario>\n";
}

// A scenario with one place for the server's answers, on line 4.
std::string withAnswer(const std::string& answer) {
    return "<scenario module=\"minimal\" files=\"files\">\n"
           "  <gameset url=\"m/\"/>\n"
           "  <server>\n"
           "    " +
           answer +
           "\n"
           "  </server>\n"
           "  <steps/>\n"
           "</scenario>\n";
}

// Gives a test a folder with the things its texts refer to: a game folder "files" and one answer
// packet. The scenario is written beside them because the reader refuses paths that leave the
// scenario's folder.
class ScenarioReaderTest : public ::testing::Test {
protected:
    ScenarioReaderTest() {
        std::filesystem::create_directories(folder.path() / "files");
        // Spread over three lines, so the first test can see that the packet is stored as a single
        // line.
        folder.write("answers/refresh.xml", "<Packet>\n  <Id verb=\"Refresh\"/>\n</Packet>\n");
    }

    // Overwrites the same scenario.xml on each call, so one test can read many texts in turn while
    // the file name at the head of the errors stays the same. Whatever the reader throws passes
    // through to the caller.
    Scenario read(const std::string& text) const {
        return ScenarioReader(modules).read(folder.write("scenario.xml", text));
    }

    // The expected message for an unknown module lists the names in this catalogue, so a module
    // added to the standard set changes that message as well.
    ModuleCatalogue modules = ModuleCatalogue::standard();
    test_support::TempFolder folder;
};

TEST_F(ScenarioReaderTest, AWellFormedScenarioIsReadWithItsPathsResolvedAndItsStepsInOrder) {
    const Scenario scenario = read(
        "<scenario module=\"minimal\" files=\"files\" balance=\"2500\">\n"
        "  <gameset url=\"m/\">\n    <art id=\"m1\" config=\"config.xml\"/>\n  </gameset>\n"
        "  <server>\n"
        "    <answer verb=\"Refresh\" file=\"answers/refresh.xml\"/>\n"
        "    <answer verb=\"Deal\"><Packet><Id verb=\"Deal\"/></Packet></answer>\n"
        "  </server>\n"
        "  <steps>\n"
        "    <pump/><tap x=\"100.5\" y=\"-2\"/>\n"
        "    <drag fromX=\"1\" fromY=\"2\" toX=\"3\" toY=\"4\"/><drag fromX=\"0\" fromY=\"0\" toX=\"9\" "
        "toY=\"9\" "
        "moves=\"2\"/>\n"
        "    <key code=\"32\"/><key code=\"65\" char=\"97\"/><wait ms=\"12.5\"/>\n"
        "    <background/><foreground/><stop/>\n"
        "  </steps>\n"
        "</scenario>\n");

    EXPECT_EQ(scenario.module, "minimal");
    // The relative name comes back joined to the scenario's own folder.
    EXPECT_EQ(scenario.files, folder.path() / "files");
    EXPECT_EQ(scenario.balance, 2500u);
    // Indentation between the elements is gone, while the attributes keep their order.
    EXPECT_EQ(scenario.gameSetXml, "<gameset url=\"m/\"><art id=\"m1\" config=\"config.xml\"/></gameset>");
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(scenario.answers.size(), 2u);
    EXPECT_EQ(scenario.answers[0].verb, "Refresh");
    EXPECT_EQ(scenario.answers[0].packetXml, "<Packet><Id verb=\"Refresh\"/></Packet>");  // one line
    // A packet written inline ends up in the same field, and the same form, as one loaded from a
    // file.
    EXPECT_EQ(scenario.answers[1].packetXml, "<Packet><Id verb=\"Deal\"/></Packet>");

    std::vector<std::string> texts;
    for (const ScenarioStep& step : scenario.steps) {
        // Line and text go into one string, so a mismatch shows both. The text is the element name
        // followed by its attributes as written; a value filled in by default, such as moves on
        // the first drag, does not appear in it.
        texts.push_back(std::to_string(step.line) + " " + step.text);
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "10 pump", "10 tap x=100.5 y=-2", "11 drag fromX=1 fromY=2 toX=3 toY=4",
                  "11 drag fromX=0 fromY=0 toX=9 toY=9 moves=2", "12 key code=32", "12 key code=65 char=97",
                  "12 wait ms=12.5", "13 background", "13 foreground", "13 stop"}));
    // std::get throws std::bad_variant_access when the step was read as another action, so the
    // lookup checks the kind of step as well.
    const auto& tap = std::get<Tap>(scenario.steps[1].action);
    EXPECT_EQ(tap.at, (platform::display::Point{100.5, -2}));
    // This drag has no moves attribute, so 8 is the default; the next one asks for 2 and gets it.
    EXPECT_EQ(std::get<Drag>(scenario.steps[2].action).moves, 8);
    const auto& drag = std::get<Drag>(scenario.steps[3].action);
    EXPECT_EQ(drag.to, (platform::display::Point{9, 9}));
    EXPECT_EQ(drag.moves, 2);
    // char is optional beside code: the key before this one leaves it out and is still accepted.
    EXPECT_EQ(std::get<Key>(scenario.steps[5].action).charCode, 97u);
    EXPECT_EQ(std::get<Wait>(scenario.steps[6].action).ms, 12.5);
}

// The roulette's table and the felt's gestures: a long press, a pinch and a swipe each way.
TEST_F(ScenarioReaderTest, TheRouletteTableAndTheGestureStepsAreRead) {
    // The seed is 2^64 - 1, the largest a 64-bit unsigned integer holds. Parsing it by way of a
    // double would round it up to 2^64. There is no server element here because a table and a
    // server in one scenario are refused.
    const Scenario scenario = read(
        "<scenario module=\"minimal\" files=\"files\">\n"
        "  <gameset/>\n"
        "  <table kind=\"roulette\" seed=\"18446744073709551615\"/>\n"
        "  <steps>\n"
        "    <hold x=\"10\" y=\"20.5\" ms=\"600\"/><zoom factor=\"2.5\" x=\"30\" y=\"40\"/>\n"
        "    <swipe direction=\"left\"/><swipe direction=\"right\"/><swipe direction=\"up\"/>"
        "<swipe direction=\"down\"/>\n"
        "  </steps>\n"
        "</scenario>\n");

    // Dereferencing an empty optional is undefined, so the test must stop here when no table was
    // read.
    ASSERT_TRUE(scenario.table.has_value());
    EXPECT_EQ(scenario.table->kind, ScenarioTable::Kind::roulette);
    EXPECT_EQ(scenario.table->seed, 18446744073709551615u);
    ASSERT_EQ(scenario.steps.size(), 6u);
    EXPECT_EQ(scenario.steps[0].text, "hold x=10 y=20.5 ms=600");
    const auto& hold = std::get<Hold>(scenario.steps[0].action);
    EXPECT_EQ(hold.at, (platform::display::Point{10, 20.5}));
    EXPECT_EQ(hold.ms, 600);
    const auto& zoom = std::get<Zoom>(scenario.steps[1].action);
    EXPECT_EQ(zoom.factor, 2.5);
    EXPECT_EQ(zoom.at, (platform::display::Point{30, 40}));
    using Direction = Swipe::Direction;
    std::vector<Direction> directions;
    // The hold and the zoom are steps 0 and 1, so the four swipes fill indexes 2 to 5.
    for (std::size_t step = 2; step < 6; ++step) {
        directions.push_back(std::get<Swipe>(scenario.steps[step].action).direction);
    }
    EXPECT_EQ(directions, (std::vector{Direction::left, Direction::right, Direction::up, Direction::down}));

    // A table without a seed is valid, and the optional stays empty so that it can be told apart
    // from a seed of 0.
    const Scenario blackjack =
        read("<scenario module=\"minimal\" files=\"files\"><gameset/><table kind=\"blackjack\"/><steps/></scenario>");
    ASSERT_TRUE(blackjack.table.has_value());
    EXPECT_EQ(blackjack.table->kind, ScenarioTable::Kind::blackjack);
    EXPECT_FALSE(blackjack.table->seed.has_value());
}

TEST_F(ScenarioReaderTest, MalformedScenariosAreRefusedNamingTheLineAndWhatIsWrong) {
    // A real folder under a harmless relative name: neither ".." nor a leading slash gives it
    // away, so the reader has to follow the link to see that it leads out of the scenario's
    // folder.
    std::filesystem::create_symlink(std::filesystem::temp_directory_path(), folder.path() / "outside");
    // The unclosed tag is 8 characters long, which is where the column 8 in the expected message
    // comes from.
    folder.write("answers/broken.xml", "<Packet>");
    const std::string answerFolder = folder.path().string();
    const std::string base = "<scenario module=\"minimal\" files=\"files\">\n  <gameset/>\n";
    // One malformed text and the complete message it must produce. The XML syntax error starts
    // with a space because it gives its line within the sentence and not straight after the file
    // name.
    struct Case {
        std::string text;
        std::string error;  // after "FILE:"
    };
    const std::vector<Case> cases{
        {"<scenario module=\"minimal\">\n<steps>\n</scenario>",
         " XML error at line 3, column 3: Start-end tags mismatch"},
        {"<play/>", "1: the root element is <play>, expected <scenario>"},
        {"<scenario module=\"minimal\" files=\"files\" speed=\"2\"/>",
         "1: <scenario> has an unknown attribute \"speed\""},
        {"<scenario files=\"files\"/>", "1: <scenario> needs the attribute \"module\""},
        {"<scenario module=\"poker\" files=\"files\"/>", "1: unknown module \"poker\"; known: blackjack, minimal, roulette"},
        {"<scenario module=\"minimal\"/>", "1: <scenario> needs the attribute \"files\": module minimal has no game folder"},
        {"<scenario module=\"minimal\" files=\"../files\"/>",
         "1: <scenario> files=\"../files\" is not a folder inside the scenario's folder"},
        {"<scenario module=\"minimal\" files=\"/tmp\"/>",
         "1: <scenario> files=\"/tmp\" is not a folder inside the scenario's folder"},
        {"<scenario module=\"minimal\" files=\"nothere\"/>",
         "1: <scenario> files=\"nothere\" is not a folder"},
        {"<scenario module=\"minimal\" files=\"answers/refresh.xml\"/>",
         "1: <scenario> files=\"answers/refresh.xml\" is not a folder"},
        {"<scenario module=\"minimal\" files=\"outside\"/>",
         "1: <scenario> files=\"outside\" links to a place outside the scenario's folder"},
        {"<scenario module=\"minimal\" files=\"files\" balance=\"-1\"/>",
         "1: <scenario> balance=\"-1\" is not a whole number from 0 to 4294967295"},
        {"<scenario module=\"minimal\" files=\"files\">\n  <steps/>\n</scenario>",
         "1: <scenario> needs a <gameset> element"},
        {base + "</scenario>", "1: <scenario> needs a <steps> element"},
        {base + "  <steps/>\n  <steps/>\n</scenario>", "4: a second <steps> in <scenario>"},
        {base + "  <players/>\n</scenario>", "3: unknown element <players> in <scenario>"},
        {base + "  steps\n</scenario>", "1: unexpected text in <scenario>"},
        {withAnswer("<reply verb=\"Refresh\"/>"), "4: unknown element <reply> in <server>"},
        {withAnswer("<answer file=\"answers/refresh.xml\"/>"), "4: <answer> needs the attribute \"verb\""},
        {withAnswer("<answer verb=\"\" file=\"answers/refresh.xml\"/>"), "4: <answer> has an empty verb"},
        {withAnswer("<answer verb=\"Refresh\" file=\"answers/none.xml\"/>"),
         "4: <answer> file \"answers/none.xml\" is not in the scenario's folder " + answerFolder},
        {withAnswer("<answer verb=\"Refresh\" file=\"../refresh.xml\"/>"),
         "4: <answer> file \"../refresh.xml\" steps out of the scenario's folder with \"..\""},
        {withAnswer("<answer verb=\"Refresh\" file=\"answers\"/>"),
         "4: <answer> file \"answers\" is not a regular file"},
        {withAnswer("<answer verb=\"Refresh\" file=\"answers/broken.xml\"/>"),
         "4: <answer> file \"answers/broken.xml\": XML error at line 1, column 8: Start-end tags mismatch"},
        {withAnswer("<answer verb=\"Refresh\"/>"), "4: <answer> needs a file or a packet inside"},
        {withAnswer("<answer verb=\"Refresh\" file=\"answers/refresh.xml\"><Packet/></answer>"),
         "4: <answer> has both a file and a packet inside"},
        {withAnswer("<answer verb=\"Refresh\"><Packet/><Packet/></answer>"),
         "4: <answer> holds more than one packet"},
        {withStep("<jump/>"), "4: unknown element <jump> in <steps>"},
        {withStep("<jump high=\"1\"/>"), "4: unknown element <jump> in <steps>"},
        {withStep("<stop now=\"1\"/>"), "4: <stop> has an unknown attribute \"now\""},
        {withStep("<tap x=\"1\" y=\"2\"><finger/></tap>"), "4: <tap> takes no elements inside"},
        {withStep("<tap x=\"1\"/>"), "4: <tap> needs the attribute \"y\""},
        {withStep("<tap x=\"12px\" y=\"2\"/>"), "4: <tap> x=\"12px\" is not a number"},
        {withStep("<tap x=\"\" y=\"2\"/>"), "4: <tap> x=\"\" is not a number"},
        {withStep("<tap x=\"1e999\" y=\"2\"/>"), "4: <tap> x=\"1e999\" is not a number"},
        {withStep("<tap x=\"nan\" y=\"2\"/>"), "4: <tap> x=\"nan\" is not a number"},
        {withStep("<wait ms=\"-5\"/>"), "4: <wait> ms=\"-5\" is not from 0 to 3600000"},
        {withStep("<wait ms=\"3600000.5\"/>"), "4: <wait> ms=\"3600000.5\" is not from 0 to 3600000"},
        {withStep("<key code=\"1.5\"/>"), "4: <key> code=\"1.5\" is not a whole number from 0 to 4294967295"},
        {withStep("<key code=\"4294967296\"/>"),
         "4: <key> code=\"4294967296\" is not a whole number from 0 to 4294967295"},
        {withStep("<drag fromX=\"0\" fromY=\"0\" toX=\"1\" toY=\"1\" moves=\"0\"/>"),
         "4: <drag> moves=\"0\" is not a whole number from 1 to 1000"},
        {withStep("<stop/>\n    <tap x=\"1\" y=\"2\"/>"),
         "5: <tap> comes after <stop>, when the module has stopped"},
        {withStep("tap"), "3: unexpected text in <steps>"},
        {base + "  <table kind=\"poker\"/>\n  <steps/>\n</scenario>",
         "3: <table> kind=\"poker\" is no table this runner has; it has \"blackjack\" and \"roulette\""},
        {base + "  <table seed=\"1\"/>\n  <steps/>\n</scenario>", "3: <table> needs the attribute \"kind\""},
        {base + "  <table kind=\"roulette\" seed=\"-1\"/>\n  <steps/>\n</scenario>",
         "3: <table> seed=\"-1\" is not a whole number from 0 to 18446744073709551615"},
        {base + "  <table kind=\"roulette\" wheel=\"single\"/>\n  <steps/>\n</scenario>",
         "3: <table> has an unknown attribute \"wheel\""},
        {base + "  <server/>\n  <table kind=\"roulette\"/>\n  <steps/>\n</scenario>",
         "4: <table> and <server> both answer the requests; give one of them"},
        {withStep("<hold x=\"1\" y=\"2\"/>"), "4: <hold> needs the attribute \"ms\""},
        {withStep("<hold x=\"1\" y=\"2\" ms=\"-1\"/>"), "4: <hold> ms=\"-1\" is not from 0 to 3600000"},
        {withStep("<hold x=\"a\" y=\"2\" ms=\"5\"/>"), "4: <hold> x=\"a\" is not a number"},
        {withStep("<hold x=\"1\" y=\"2\" ms=\"5\" button=\"2\"/>"),
         "4: <hold> has an unknown attribute \"button\""},
        {withStep("<zoom x=\"1\" y=\"2\"/>"), "4: <zoom> needs the attribute \"factor\""},
        {withStep("<zoom factor=\"0\" x=\"1\" y=\"2\"/>"), "4: <zoom> factor=\"0\" is not from 0.01 to 100"},
        {withStep("<zoom factor=\"100.5\" x=\"1\" y=\"2\"/>"),
         "4: <zoom> factor=\"100.5\" is not from 0.01 to 100"},
        {withStep("<zoom factor=\"nan\" x=\"1\" y=\"2\"/>"), "4: <zoom> factor=\"nan\" is not a number"},
        {withStep("<zoom factor=\"2\" x=\"1\"/>"), "4: <zoom> needs the attribute \"y\""},
        {withStep("<swipe/>"), "4: <swipe> needs the attribute \"direction\""},
        {withStep("<swipe direction=\"Left\"/>"), "4: <swipe> direction=\"Left\" is not left, right, up or down"},
        {withStep("<swipe direction=\"left\" x=\"1\"/>"), "4: <swipe> has an unknown attribute \"x\""},
        // Holds wait too, and count among the six hours.
        {withStep("<wait ms=\"3600000\"/><wait ms=\"3600000\"/><wait ms=\"3600000\"/><wait ms=\"3600000\"/>"
                  "<wait ms=\"3600000\"/><wait ms=\"3600000\"/>\n    <hold x=\"1\" y=\"1\" ms=\"1\"/>"),
         "5: <hold> brings the scenario's waits to 21600001 ms in all, more than 21600000"},
        {"<scenario module=\"minimal\" files=\"files\" initialises=\"no\"/>",
         "1: <scenario> initialises=\"no\" is not true or false"},
        // Six hours of waits in all: the seventh hour is refused.
        {withStep("<wait ms=\"3600000\"/><wait ms=\"3600000\"/><wait ms=\"3600000\"/><wait ms=\"3600000\"/>"
                  "<wait ms=\"3600000\"/><wait ms=\"3600000\"/>\n    <wait ms=\"1\"/>"),
         "5: <wait> brings the scenario's waits to 21600001 ms in all, more than 21600000"},
    };
    for (const Case& test : cases) {
        // The texts share one file name, so the trace is what tells the failing case apart.
        SCOPED_TRACE(test.text);
        const std::string file = (folder.path() / "scenario.xml").string();
        // Compares the whole message, not a part of it, so any change of wording in the reader has
        // to be made in the list above too.
        EXPECT_EQ(errorText([&] { (void)read(test.text); }), file + ":" + test.error);
        // Reads the text a second time because the first check sees the message but not the
        // exception's type.
        EXPECT_THROW((void)read(test.text), ScenarioError);
    }
}

TEST_F(ScenarioReaderTest, AMissingScenarioFileIsRefused) {
    // A path that does not exist and one that is a folder get the same message, which has no line
    // number because there is no text to point into.
    for (const std::filesystem::path& file : {folder.path() / "none.xml", folder.path() / "files"}) {
        EXPECT_EQ(errorText([&] { (void)ScenarioReader(modules).read(file); }),
                  "cannot read scenario file " + file.string());
    }
}

// A file larger than an XML parse takes is refused before it is read: a sparse gigabyte, which
// reading whole would take seconds and a gigabyte of memory, as a scenario and as an answer's file.
TEST_F(ScenarioReaderTest, AFileTooLargeToParseIsRefusedBeforeItIsRead) {
    const std::filesystem::path huge = folder.path() / "huge.xml";
    { std::ofstream(huge) << "<scenario/>"; }
    // The stream above is a temporary in its own block, so the file is closed before it is
    // stretched. 1 << 30 is 1073741824 bytes, 64 times the limit of 16777216.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
    EXPECT_EQ(errorText([&] { (void)ScenarioReader(modules).read(huge); }),
              "scenario file " + huge.string() + " is larger than 16777216 bytes");
    // Moves the same file instead of making another. The answers folder exists already, since the
    // fixture wrote refresh.xml into it.
    std::filesystem::rename(huge, folder.path() / "answers" / "huge.xml");
    // The scenario itself is tiny here, so the size check that fires must be the one for the
    // answer's file.
    const std::string error = errorText([&] {
        (void)read("<scenario module=\"minimal\" files=\"files\"><gameset/><server>"
                   "<answer verb=\"Refresh\" file=\"answers/huge.xml\"/></server><steps/></scenario>");
    });
    // Looks for a part of the message, leaving out the file name and line in front of it.
    EXPECT_NE(error.find("<answer> file \"answers/huge.xml\" is larger than 16777216 bytes"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace sim::scenario::test
