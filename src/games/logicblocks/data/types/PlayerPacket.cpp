/*
 * Converts the eight attribute texts to numbers once, at construction, so that the getters only
 * return stored values. Balance and total win become doubles through toNumber, the other six
 * become integers through textToInt32; those two functions decide what unreadable text turns into.
 */
#include "games/logicblocks/data/types/PlayerPacket.hpp"

#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::data::types {

using platform::lang::textToInt32;
using platform::lang::toNumber;

PlayerPacket::PlayerPacket(std::string_view balance, std::string_view totalWin, std::string_view userID,
                           std::string_view transNumber, std::string_view type, std::string_view currency,
                           std::string_view brandId, std::string_view hasPlayedBefore)
    : balance_(toNumber(balance)),
      totalWin_(toNumber(totalWin)),
      userID_(textToInt32(userID)),
      transNumber_(textToInt32(transNumber)),
      type_(textToInt32(type)),
      currency_(textToInt32(currency)),
      brandId_(textToInt32(brandId)),
      hasPlayedBefore_(textToInt32(hasPlayedBefore)) {}

}  // namespace brx::corvid::games::logicblocks::data::types
