#pragma once

#include <cstdint>

namespace brx::corvid::tablegames::silverdeal::utility {

// Card faces and the comparison value of total codes.
class CardUtility {
public:
    CardUtility() = delete;

    // The id modulo 13; face 0 is the ace. The id -1 (no card) gives -1, which no face equals.
    static std::int32_t getCardFace(std::int32_t cardId) noexcept;
    // A soft code (23..32) becomes the hard code of the same total (11..20); every other code is
    // returned as it is, so blackjack (21) still ranks above a hard 21 (20) and bust (22) above all.
    static std::int32_t getCardsActualScore(std::int32_t totalCode) noexcept;
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
