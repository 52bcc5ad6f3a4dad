#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "games/roulette/rendering/IChipPile.hpp"

namespace brx::corvid::games::roulette::rendering {

// The felt's 157 piles by bet group and spot, in the bet groups' order.
class ChipPileGroup {
public:
    static constexpr std::size_t GROUPS = 9;
    static constexpr std::array<std::size_t, GROUPS> GROUP_SIZES{6, 6, 37, 60, 12, 22, 1, 11, 2};
    static constexpr std::array<std::string_view, GROUPS> GROUP_NAMES{
        "even", "dozensAndColumns", "single", "split", "street", "square", "basket", "line", "special"};
    static constexpr std::size_t PILES = 157;

    using Piles = std::vector<std::shared_ptr<IChipPile>>;

    ChipPileGroup();

    Piles& chipPilesEven() { return allChipPiles[0]; }
    Piles& chipPilesDozensAndColumns() { return allChipPiles[1]; }
    // By the number 0 to 36.
    Piles& chipPilesSingle() { return allChipPiles[2]; }
    Piles& chipPilesSplit() { return allChipPiles[3]; }
    Piles& chipPilesStreet() { return allChipPiles[4]; }
    Piles& chipPilesSquare() { return allChipPiles[5]; }
    Piles& chipPilesBasket() { return allChipPiles[6]; }
    Piles& chipPilesLine() { return allChipPiles[7]; }
    Piles& chipPilesSpecial() { return allChipPiles[8]; }

    // The pile of a spot; std::out_of_range naming the group and spot when there is none.
    IChipPile& pile(std::int64_t group, std::int64_t spot) const;

    // Empties every slot.
    void dispose();

    std::array<Piles, GROUPS> allChipPiles;
};

}  // namespace brx::corvid::games::roulette::rendering
