#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brx::corvid::games::roulette::constants {

// The roulette's wire vocabulary and the names it shares with the host.
class Constants {
public:
    Constants() = delete;

    static constexpr std::string_view VERB_REFRESH = "Refresh";
    static constexpr std::string_view VERB_SPIN = "Spin";

    // Spots per bet group, in group order ("even" first, "special" last).
    static constexpr std::array<std::int32_t, 9> BET_GROUPS = {6, 6, 37, 60, 12, 22, 1, 11, 2};
    static constexpr std::size_t GROUP_COUNT = BET_GROUPS.size();
    static constexpr std::size_t SPOT_COUNT = 157;
    // The numbers of the single-zero wheel run from 0 to this.
    static constexpr std::int32_t HIGHEST_NUMBER = 36;

    // Every roulette sound plays in this host group.
    static constexpr std::string_view SOUND_GROUP = "Roulette";
    // The package files the module asks for end so.
    static constexpr std::string_view PACKAGE_EXTENSION = ".art.xml";
};

static_assert([] {
    std::size_t total = 0;
    for (const std::int32_t spots : Constants::BET_GROUPS) {
        total += static_cast<std::size_t>(spots);
    }
    return total == Constants::SPOT_COUNT;
}());

}  // namespace brx::corvid::games::roulette::constants
