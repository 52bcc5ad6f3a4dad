#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/time/Clock.hpp"
#include "support/ErrorText.hpp"
#include "support/TempFolder.hpp"
#include "utils/Profiler.hpp"

namespace brx::corvid::utils {
namespace {

using platform::time::Clock;

class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::instance().reset();
        Profiler::clear();
        Profiler::enabled = true;
    }
    void TearDown() override {
        Profiler::clear();
        Clock::instance().reset();
    }

    static void wait(double ms) { Clock::instance().advance(ms); }

    static std::vector<std::string> reportLines() {
        std::vector<std::string> lines;
        std::istringstream in(Profiler::report());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    static std::string padded(std::string text, std::size_t width) {
        text.resize(std::max(width, text.size()), ' ');
        return text;
    }

    static std::string columns(const std::vector<std::string>& values) {
        std::string line;
        for (const std::string& value : values) {
            line += padded(value, 8);
        }
        return line;
    }
};

TEST_F(ProfilerTest, WhileOffNothingChangesAndExitGivesZero) {
    Profiler::enabled = false;
    Profiler::enter("A");
    EXPECT_EQ(Profiler::exit("B"), 0);
    EXPECT_EQ(Profiler::root(), nullptr);
}

TEST_F(ProfilerTest, NamesUnderOneParentShareAnEntryAndExitGivesTheirTotal) {
    Profiler::enter("A");
    wait(10);
    EXPECT_EQ(Profiler::exit("A"), 10);
    Profiler::enter("A");
    wait(5);
    EXPECT_EQ(Profiler::exit("A"), 15) << "the total of all activations, not the last";
    Profiler::enter("A");
    Profiler::enter("A");
    wait(1);
    Profiler::exit("A");
    Profiler::exit("A");

    const ProfileInfo& a = *Profiler::root()->children().at("A");
    EXPECT_EQ(a.activations(), 3);
    EXPECT_EQ(a.minTime(), 1);
    EXPECT_EQ(a.maxTime(), 10);
    ASSERT_EQ(a.children().size(), 1U) << "A entered while A is open nests";
    EXPECT_EQ(a.children().at("A")->activations(), 1);
    EXPECT_EQ(Profiler::openEntry(), Profiler::root());
}

TEST_F(ProfilerTest, AMismatchedExitFailsAndChangesNothing) {
    EXPECT_EQ(test_support::errorText([] { Profiler::exit("A"); }),
              "Mismatched Profiler.enter/Profiler.exit calls, got '' but was expecting 'A'")
        << "before any enter";
    Profiler::enter("Lobby");
    EXPECT_EQ(test_support::errorText([] { Profiler::exit("Game"); }),
              "Mismatched Profiler.enter/Profiler.exit calls, got 'Lobby' but was expecting 'Game'");
    EXPECT_EQ(Profiler::openEntry()->name(), "Lobby");
    EXPECT_EQ(Profiler::root()->children().at("Lobby")->activations(), 0);
}

TEST_F(ProfilerTest, ExitingTheRootByNameStartsANewTree) {
    Profiler::enter("A");
    Profiler::exit("A");
    Profiler::exit("Root");
    EXPECT_EQ(Profiler::openEntry(), nullptr);
    Profiler::enter("B");
    EXPECT_EQ(Profiler::root()->children().count("A"), 0U);
    EXPECT_EQ(Profiler::root()->children().count("B"), 1U);
}

TEST_F(ProfilerTest, TheWorkedReport) {
    Profiler::enter("PocketParlour");
    wait(100);
    Profiler::enter("Lobby");
    wait(400);
    Profiler::exit("Lobby");
    Profiler::enter("Lobby");
    wait(600);
    Profiler::exit("Lobby");
    wait(400);
    Profiler::exit("PocketParlour");

    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], padded("name", 110) + columns({"Calls", "Total%", "NonSub%", "AvgMs", "MinMs", "MaxMs"}));
    EXPECT_EQ(lines[1], "+Root");
    EXPECT_EQ(lines[2], "   " + padded("+PocketParlour", 107) + columns({"1", "100.00", "33.33", "1500.0", "1500", "1500"}));
    EXPECT_EQ(lines[3], "      " + padded("-Lobby", 104) + columns({"2", "66.67", "66.67", "500.0", "400", "600"}));
    for (const std::size_t line : {0U, 2U, 3U}) {
        EXPECT_EQ(lines[line].size(), 158U);
    }
}

TEST_F(ProfilerTest, ReportEdges) {
    // Children in descending order of total; an open entry shows what it has; zero totals divide.
    Profiler::enter("Small");
    wait(1);
    Profiler::exit("Small");
    Profiler::enter("Big");
    wait(3);
    Profiler::exit("Big");
    Profiler::enter("Open");
    std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[2].substr(0, 7), "   -Big");
    EXPECT_EQ(lines[3].substr(0, 9), "   -Small");
    EXPECT_EQ(lines[4], "   " + padded("-Open", 107) + columns({"0", "0.00", "0.00", "NaN", "2147483647", "-2147483648"}))
        << "wide values push the next columns";

    Profiler::clear();
    Profiler::enabled = true;
    Profiler::enter("Zero");
    Profiler::enter("Inner");
    wait(2);
    Profiler::exit("Inner");
    // Zero's own total is still 0, so the root's is too; less its child's 2 ms it is below zero.
    lines = reportLines();
    EXPECT_EQ(lines[2],
              "   " + padded("+Zero", 107) + columns({"0", "NaN", "-Infinity", "NaN", "2147483647", "-2147483648"}));
    EXPECT_EQ(lines[3], "      " + padded("-Inner", 104) + columns({"1", "Infinity", "Infinity", "2.0", "2", "2"}));
}

TEST_F(ProfilerTest, DeepNamesAreNotPaddedBeyondTheNameField) {
    for (int depth = 1; depth <= 37; ++depth) {
        Profiler::enter("D" + std::to_string(depth));
    }
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 39U);
    EXPECT_EQ(lines[37].substr(0, 109), std::string(108, ' ') + "+") << "depth 36 fills 2 characters";
    EXPECT_EQ(lines[38].substr(0, 115), std::string(111, ' ') + "-D37") << "depth 37 is not padded";
}

TEST_F(ProfilerTest, SaveReportBeforeAnyEntryWritesTheHeaderOnly) {
    test_support::TempFolder temp;
    const auto file = temp.path() / "report.txt";
    temp.write("report.txt", "older and longer text that the report replaces");
    Profiler::saveReport(file);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, reportLines().front() + "\n");
    Profiler::saveReport(temp.path() / "missing" / "report.txt");  // ignored
}

TEST_F(ProfilerTest, TimesWrapAtThirtyTwoBits) {
    ProfileInfo entry("A", nullptr, 0);
    entry.start(2147483000);
    entry.stop(-2147483000);  // the clock wrapped: 1296 ms passed
    EXPECT_EQ(entry.totalTime(), 1296);
    entry.start(0);
    entry.stop(2147483647);
    EXPECT_EQ(entry.totalTime(), 1296LL + 2147483647LL - 4294967296LL) << "the total wraps";
    EXPECT_EQ(entry.maxTime(), 2147483647);
    EXPECT_EQ(entry.minTime(), 1296);
}

}  // namespace
}  // namespace brx::corvid::utils
