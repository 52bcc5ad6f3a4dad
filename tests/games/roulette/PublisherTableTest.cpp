/*
 * Checks that the publisher table lists its names in the expected order, and that the object each
 * entry makes carries that entry's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/roulette/ZeroWheelPublishers.hpp"

namespace {

using brx::corvid::games::roulette::ZeroWheelPublishers;

// The seventeen in the order of registration.
const std::vector<std::string> SEVENTEEN = {
    "AGENT_CONFIG",
    "AGENT_CORVID_SYSTEM",
    "AGENT_LAYERS",
    "PUBLISHER_ROULETTE_LOGIC",
    "PUBLISHER_REQUEST",
    "PUBLISHER_RESPONSE",
    "PUBLISHER_DEVICE_PAGE",
    "DATA_OPTIONS",
    "PUBLISHER_ON_ZWSOUNDAGENT",
    "DEVICE_OPTION_SERVER",
    "PUBLISHER_FELT_CONTROLLER",
    "PUBLISHER_BET_AUTOMATION",
    "PUBLISHER_CHIP_CONTROLLER",
    "PUBLISHER_CONSOLE_CONTROLLER",
    "PUBLISHER_WHEEL_CONTROLLER",
    "REAL_PLAYER_PROMO_AGENT",
    "TUTORIAL_DISPLAY",
};

TEST(PublisherTableTest, TheSeventeenStandInTheirOrder) {
    std::vector<std::string> present;
    for (const auto& entry : ZeroWheelPublishers::table()) {
        present.emplace_back(entry.name);
        EXPECT_EQ(std::string(entry.make()->name()), entry.name);
    }
    // Comparing whole lists catches a missing, extra or doubled entry as well as a wrong order.
    EXPECT_EQ(present, SEVENTEEN);
}

}  // namespace
