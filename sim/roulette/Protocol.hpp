#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim::roulette {

// The table's side of the roulette protocol, written down here rather than taken from the client, so
// that a client that gets a verb, a group or a bound wrong is caught by the table.
namespace protocol {

inline constexpr std::string_view REFRESH = "Refresh";
inline constexpr std::string_view SPIN = "Spin";

// Spots per bet group on the wire, in order: even money, dozens and columns, straight up, splits,
// streets, corners, the basket, six-lines and the two zero trios.
inline constexpr std::array<std::size_t, 9> GROUP_SPOTS = {6, 6, 37, 60, 12, 22, 1, 11, 2};
inline constexpr std::size_t SPOTS = 157;
inline constexpr std::int32_t POCKETS = 37;

// The largest amount an answer carries.
inline constexpr std::int64_t AMOUNT_MAX = 4294967295;
// The largest stake a request carries.
inline constexpr std::int64_t STAKE_MAX = 2147483647;

}  // namespace protocol

}  // namespace sim::roulette
