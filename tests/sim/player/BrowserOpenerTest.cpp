#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "sim/host/HostLog.hpp"
#include "sim/player/BrowserOpener.hpp"
#include "support/TempFolder.hpp"

namespace sim::player {
namespace {

// A stand-in opener on a PATH of its own that appends its arguments, one a line after their count,
// to a file; PATH is put back afterwards.
class BrowserOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        const auto bin = temp.path() / "bin";
        std::filesystem::create_directories(bin);
        calls = temp.path() / "calls.txt";
        const auto script = bin / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << calls.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // What the opener was given, once it has run `runs` times (it is not waited for).
    std::string calledWith(int runs) const {
        // 500 waits of 20 ms give the opener about 10 seconds to run.
        for (int wait = 0; wait < 500; ++wait) {
            std::ifstream in(calls);
            std::stringstream text;
            text << in.rdbuf();
            int counted = 0;
            std::string line;
            std::istringstream lines(text.str());
            while (std::getline(lines, line)) {
                // A run with one argument starts with a line "1", so those lines count the runs; a
                // run given two arguments would start with "2" and not count.
                counted += line == "1" ? 1 : 0;
            }
            if (counted >= runs && in) {
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "(not run)";
    }

    test_support::TempFolder temp;
    std::filesystem::path calls;
    std::string savedPath;
    const platform::log::Logger log{"player"};
};

TEST_F(BrowserOpenerTest, TheAddressIsTheOpenersOneArgumentAndNoShellReadsIt) {
    // Read by a shell, this would make an empty file x in the working folder; ${IFS} stands for
    // the space so that the address itself holds none.
    const std::string address = "https://casino.example/help?a=1&b=$(touch${IFS}x);c=`id`|tee";
    EXPECT_TRUE(BrowserOpener(log).open(address));
    EXPECT_EQ(calledWith(1), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "x"));
}

// An address longer than the system passes as one argument cannot start the opener: it is
// reported as not opened.
TEST_F(BrowserOpenerTest, AnAddressTooLongForTheOpenerIsNotReportedAsOpened) {
    const std::string address = "https://casino.example/" + std::string(200000, 'a');
    EXPECT_FALSE(BrowserOpener(log).open(address));
    EXPECT_TRUE(BrowserOpener(log).open("https://casino.example/" + std::string(100000, 'a')));
}

TEST_F(BrowserOpenerTest, OpensEachRecordedRequestOnceAndNothingElse) {
    host::HostLog hostLog;
    BrowserOpener opener(log);
    hostLog.add("host.startModule");
    hostLog.add("host.openInBrowser address=https://one.example/");
    opener.follow(hostLog);
    // Openers are not waited for, so two at once may write in either order: let the first finish.
    ASSERT_EQ(calledWith(1), "1\nhttps://one.example/\n");
    hostLog.add("host.openInBrowser address=http://two.example/terms");
    opener.follow(hostLog);
    opener.follow(hostLog);
    EXPECT_EQ(calledWith(2), "1\nhttps://one.example/\n1\nhttp://two.example/terms\n");
}

TEST_F(BrowserOpenerTest, RunsNothingForOtherAddressesOrWithoutAnOpener) {
    BrowserOpener opener(log);
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "casino.example", "https://"}) {
        EXPECT_FALSE(opener.open(address)) << address;
    }
    // An opener only in the working folder, or none at all.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(temp.path() / "bin");
    setenv("PATH", ".::/nonexistent", 1);
    EXPECT_FALSE(opener.open("https://casino.example/"));
    std::filesystem::current_path(here);
    unsetenv("PATH");
    EXPECT_FALSE(opener.open("https://casino.example/"));
    EXPECT_FALSE(std::filesystem::exists(calls));
}

}  // namespace
}  // namespace sim::player
