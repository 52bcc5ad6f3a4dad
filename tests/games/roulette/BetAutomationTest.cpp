/*
 * Checks that sectionOf sorts a bet id by the text before its underscore, with unrecognised ids
 * falling to "special".
 */
#include <gtest/gtest.h>

#include <string>

#include "games/roulette/felt/BetAutomation.hpp"

namespace roulette_test {
namespace {

using brx::corvid::games::roulette::felt::BetAutomation;

TEST(BetAutomationTest, AnIdsPrefixNamesItsSection) {
    // Near misses count: "basket" alone gives "special" while "baskets" gives "basket", and an
    // empty id is accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"redBlack_1", "even"}, {"oddEven_0", "even"}, {"18_1", "even"},        {"even_3", "even"},
        {"column_2", "dozens"}, {"dozen_0", "dozens"}, {"single_17", "single"}, {"split_4", "split"},
        {"basket", "special"},  {"baskets", "basket"}, {"street_", "street"},   {"nothing_1", "special"},
        {"", "special"},
    };
    for (const auto& [id, section] : cases) {
        EXPECT_EQ(BetAutomation::sectionOf(id), section) << id;
    }
}

}  // namespace
}  // namespace roulette_test
