#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace sim::blackjack {

// The table's side of the blackjack protocol, written down here rather than taken from the client,
// so that a client that gets a verb, a code or a bound wrong is caught by the table.
namespace protocol {

inline constexpr std::string_view REFRESH = "Refresh";
inline constexpr std::string_view START = "Start";
inline constexpr std::string_view HIT = "Hit";
inline constexpr std::string_view HIT_STAY = "HitStay";
inline constexpr std::string_view HIT_STAY_SPLIT = "HitStaySplit";
inline constexpr std::string_view STAY = "Stay";
inline constexpr std::string_view STAY_SPLIT = "StaySplit";
inline constexpr std::string_view DOUBLE = "Double";
inline constexpr std::string_view SPLIT = "Split";
inline constexpr std::string_view INSURANCE = "Insurance";
inline constexpr std::string_view ERROR = "Error";

// `currentHand`: a player's hand, or the dealer's once the round is over.
inline constexpr std::int32_t DEALER_HAND = 2;

// Card ids 0 to 51, face = id modulo 13 (0 the ace); -1 stands for no card.
inline constexpr std::int32_t CARD_IDS = 52;
inline constexpr std::int32_t CARDS_PER_SUIT = 13;
inline constexpr std::int32_t NO_CARD = -1;

// Total codes: 0 unplayed, 1..20 hard 2..21 (total - 1), 21 blackjack, 22 bust, 23..32 soft 12..21
// (total + 11).
inline constexpr std::int32_t TOTAL_UNPLAYED = 0;
inline constexpr std::int32_t TOTAL_BLACKJACK = 21;
inline constexpr std::int32_t TOTAL_BUST = 22;
inline constexpr std::int32_t TOTAL_SOFT12 = 23;
inline constexpr std::int32_t TOTAL_HARD9 = 8;
inline constexpr std::int32_t TOTAL_HARD11 = 10;

// The codes of an "Error" answer.
inline constexpr std::string_view UNKNOWN_VERB = "UNKNOWN_VERB";
inline constexpr std::string_view BAD_BET = "BAD_BET";
inline constexpr std::string_view BET_BELOW_MINIMUM = "BET_BELOW_MINIMUM";
inline constexpr std::string_view BET_ABOVE_MAXIMUM = "BET_ABOVE_MAXIMUM";
inline constexpr std::string_view BET_NOT_A_STEP = "BET_NOT_A_STEP";
inline constexpr std::string_view INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";
inline constexpr std::string_view BALANCE_LIMIT = "BALANCE_LIMIT";
inline constexpr std::string_view ROUND_IN_PROGRESS = "ROUND_IN_PROGRESS";
inline constexpr std::string_view NO_ROUND = "NO_ROUND";
inline constexpr std::string_view ACTION_NOT_ALLOWED = "ACTION_NOT_ALLOWED";
inline constexpr std::string_view NOT_SAVED = "NOT_SAVED";

// Every amount an answer carries is an unsigned 32-bit number of minor units.
inline constexpr std::int64_t MAX_AMOUNT = std::numeric_limits<std::uint32_t>::max();

}  // namespace protocol

}  // namespace sim::blackjack
