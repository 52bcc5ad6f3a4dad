/*
 * Stateless arithmetic on card ids and total codes.
 */
#include "tablegames/silverdeal/utility/CardUtility.hpp"

#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

using utility::BlackJackConstants;

std::int32_t CardUtility::getCardFace(std::int32_t cardId) noexcept {
    // Card 27 gives 27 % 13 = 1; division truncates toward zero, so -1 stays -1.
    return cardId % BlackJackConstants::CARDS_PER_SUIT;
}

std::int32_t CardUtility::getCardsActualScore(std::int32_t totalCode) noexcept {
    if (totalCode >= BlackJackConstants::BJ_VALUE_SOFT12 &&
        totalCode <= BlackJackConstants::BJ_VALUE_SOFT21) {
        // The offset is 23 - 11 = 12: soft 17 (28) becomes 16, the code of hard 17.
        return totalCode - (BlackJackConstants::BJ_VALUE_SOFT12 - BlackJackConstants::BJ_VALUE_12);
    }
    return totalCode;
}

}  // namespace brx::corvid::tablegames::silverdeal::utility
