#pragma once

#include <cstdint>

// The colours all the blackjack's art shares.
namespace tools::blackjackart::palette {

constexpr std::uint32_t GOLD = 0xE8C46A;  // rims, lettering and highlights

}  // namespace tools::blackjackart::palette
