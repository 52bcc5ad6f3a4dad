#include <gtest/gtest.h>

#include "games/framework/Broker.hpp"
#include "tablegames/silverdeal/BlackjackModuleFixture.hpp"

namespace silverdeal_test {
namespace {

using brx::corvid::games::framework::Broker;

TEST_F(BlackjackModuleTest, StartsFromItsFilesToInitialisedWithTheConsoleReady) {
    start();
    EXPECT_TRUE(host->status().initialized());
    ASSERT_TRUE(console()->built());
    EXPECT_EQ(console()->balanceText(), credits(host->banking().balance()));
    EXPECT_FALSE(host->status().busy());
    EXPECT_NE(console()->shownButtons(), "");
}

}  // namespace
}  // namespace silverdeal_test
