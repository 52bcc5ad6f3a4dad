#include <gtest/gtest.h>

#include "games/framework/Broker.hpp"

// Alone in its program: nothing has drawn an id before this test.
TEST(ModuleIds, TheFirstIdOfTheModuleIsOne) {
    EXPECT_EQ(brx::corvid::games::framework::Broker::internalID(), 1);
}
