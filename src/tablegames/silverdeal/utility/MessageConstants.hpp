#pragma once

#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// The table's messages; each name is also the asset id of its art.
class MessageConstants {
public:
    MessageConstants() = delete;

    static constexpr std::string_view PUSH = "Push";
    static constexpr std::string_view PLAYER_WINS = "PlayerWins";
    static constexpr std::string_view DEALER_WINS = "DealerWins";
    static constexpr std::string_view INSURANCE = "Insurance";
    static constexpr std::string_view MAX_BET_REACHED = "MaxBetReached";
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
