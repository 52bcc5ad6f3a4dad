#pragma once

#include <string_view>

namespace sim::catalogue {

// The game-set records the catalogue hands its modules (GameCatalogue.hpp), here alone so that a
// fixture of one module reads its record without linking every module.
struct GameSets {
    static constexpr std::string_view BLACKJACK =
        R"(<gameset url=""><art id="bj1" mid="21" cid="4" config="silverdeal_config.xml" ruleset="silverdeal"/></gameset>)";
    static constexpr std::string_view MINIMAL =
        R"(<gameset url="minimal/"><art id="m1" mid="5" cid="6" config="config.xml"/></gameset>)";
};

}  // namespace sim::catalogue
