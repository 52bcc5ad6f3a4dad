#pragma once

#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// Sound ids: the class names of the sounds in the game's sounds package.
class SoundConstants {
public:
    SoundConstants() = delete;

    static constexpr std::string_view SND_CARD_DEAL = "SND_CardDeal";
    static constexpr std::string_view SND_BACKGROUND = "SND_Background";
    static constexpr std::string_view SND_CHIP_CHIP_1 = "SND_Chip_Chip_1";
    static constexpr std::string_view SND_CHIP_CHIP_2 = "SND_Chip_Chip_2";
    static constexpr std::string_view SND_WIN = "SND_Win";
    static constexpr std::string_view SND_BUTTON = "SND_Button";
    static constexpr std::string_view SND_DEC = "SND_Dec";
    static constexpr std::string_view SND_INC = "SND_Inc";
    static constexpr std::string_view SND_PLAYER_WINS = "SND_PlayerWins";
    static constexpr std::string_view SND_BLACKJACK = "SND_Blackjack";
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
