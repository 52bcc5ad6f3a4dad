#pragma once

#include <cstdint>
#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// The vocabulary the client and the game server share: verbs, hand indices, total codes, chip-pile
// places and the bounds of card ids.
class BlackJackConstants {
public:
    BlackJackConstants() = delete;

    // A verb names a request and the answer to it; the server may answer with another verb.
    static constexpr std::string_view BLACKJACK_REFRESH_VERB = "Refresh";
    static constexpr std::string_view BLACKJACK_START_VERB = "Start";
    static constexpr std::string_view BLACKJACK_DEAL_VERB = "Start";
    static constexpr std::string_view BLACKJACK_HIT_VERB = "Hit";
    static constexpr std::string_view BLACKJACK_HITSTAY_VERB = "HitStay";
    static constexpr std::string_view BLACKJACK_HITSTAYSPLIT_VERB = "HitStaySplit";
    static constexpr std::string_view BLACKJACK_STAY_VERB = "Stay";
    static constexpr std::string_view BLACKJACK_STAYSPLIT_VERB = "StaySplit";
    static constexpr std::string_view BLACKJACK_DOUBLE_VERB = "Double";
    static constexpr std::string_view BLACKJACK_SPLIT_VERB = "Split";
    static constexpr std::string_view BLACKJACK_SPLITONACE_VERB = "SplitOnAce";
    static constexpr std::string_view BLACKJACK_INSURANCE_VERB = "Insurance";
    static constexpr std::string_view BLACKJACK_SURRENDER_VERB = "Surrender";

    // Hand indices, also the answer's `currentHand`.
    static constexpr std::int32_t PLAYER_HAND1 = 0;
    static constexpr std::int32_t PLAYER_HAND2 = 1;
    static constexpr std::int32_t DEALER_HAND = 2;

    // Total codes: 0 unplayed, 1..20 hard 2..21 (code = total - 1), 21 blackjack, 22 bust,
    // 23..32 soft 12..21 (code = total + 11).
    static constexpr std::int32_t BJ_VALUE_UNPLAYED = 0;
    static constexpr std::int32_t BJ_VALUE_2 = 1;
    static constexpr std::int32_t BJ_VALUE_3 = 2;
    static constexpr std::int32_t BJ_VALUE_4 = 3;
    static constexpr std::int32_t BJ_VALUE_5 = 4;
    static constexpr std::int32_t BJ_VALUE_6 = 5;
    static constexpr std::int32_t BJ_VALUE_7 = 6;
    static constexpr std::int32_t BJ_VALUE_8 = 7;
    static constexpr std::int32_t BJ_VALUE_9 = 8;
    static constexpr std::int32_t BJ_VALUE_10 = 9;
    static constexpr std::int32_t BJ_VALUE_11 = 10;
    static constexpr std::int32_t BJ_VALUE_12 = 11;
    static constexpr std::int32_t BJ_VALUE_13 = 12;
    static constexpr std::int32_t BJ_VALUE_14 = 13;
    static constexpr std::int32_t BJ_VALUE_15 = 14;
    static constexpr std::int32_t BJ_VALUE_16 = 15;
    static constexpr std::int32_t BJ_VALUE_17 = 16;
    static constexpr std::int32_t BJ_VALUE_18 = 17;
    static constexpr std::int32_t BJ_VALUE_19 = 18;
    static constexpr std::int32_t BJ_VALUE_20 = 19;
    static constexpr std::int32_t BJ_VALUE_21 = 20;
    static constexpr std::int32_t BJ_VALUE_BLACKJACK = 21;
    static constexpr std::int32_t BJ_VALUE_BUST = 22;
    static constexpr std::int32_t BJ_VALUE_SOFT12 = 23;
    static constexpr std::int32_t BJ_VALUE_SOFT13 = 24;
    static constexpr std::int32_t BJ_VALUE_SOFT14 = 25;
    static constexpr std::int32_t BJ_VALUE_SOFT15 = 26;
    static constexpr std::int32_t BJ_VALUE_SOFT16 = 27;
    static constexpr std::int32_t BJ_VALUE_SOFT17 = 28;
    static constexpr std::int32_t BJ_VALUE_SOFT18 = 29;
    static constexpr std::int32_t BJ_VALUE_SOFT19 = 30;
    static constexpr std::int32_t BJ_VALUE_SOFT20 = 31;
    static constexpr std::int32_t BJ_VALUE_SOFT21 = 32;

    // Chip-pile places.
    static constexpr std::int32_t CHIP_HAND1 = 0;
    static constexpr std::int32_t CHIP_HAND2 = 1;
    static constexpr std::int32_t CHIP_INS = 2;
    static constexpr std::int32_t CHIP_WIN = 3;
    static constexpr std::int32_t CHIP_HAND1_SPLIT = 4;

    // Card ids run from the minimum (inclusive) to the maximum (exclusive); -1 stands in a hand that
    // holds no card.
    static constexpr std::int32_t DECK_MIN_CARD_VALUE = 0;
    static constexpr std::int32_t DECK_MAX_CARD_VALUE = 52;
    static constexpr std::int32_t NO_CARD = -1;
    static constexpr std::int32_t CARDS_PER_SUIT = 13;
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
