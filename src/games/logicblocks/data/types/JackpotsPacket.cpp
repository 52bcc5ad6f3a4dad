/*
 * Fills and reads the jackpot list by position and turns one number of each entry into
 * comma-separated text. The texts are built through jackpot(), so filling must come first: a
 * single empty slot makes them throw.
 */
#include "games/logicblocks/data/types/JackpotsPacket.hpp"

#include <stdexcept>

namespace brx::corvid::games::logicblocks::data::types {

const JackpotPacket& JackpotsPacket::jackpot(std::size_t index) const {
    if (index >= jackpots_.size()) {
        throw std::out_of_range("Jackpot " + std::to_string(index) + " is outside a list of " +
                                std::to_string(jackpots_.size()));
    }
    if (!jackpots_[index]) {
        throw std::logic_error("Jackpot " + std::to_string(index) + " has not been filled");
    }
    return *jackpots_[index];
}

void JackpotsPacket::addJackpot(std::size_t index, JackpotPacket jackpot) {
    if (index >= jackpots_.size()) {
        throw std::out_of_range("Jackpot " + std::to_string(index) + " is outside a list of " +
                                std::to_string(jackpots_.size()));
    }
    // Replaces whatever the slot held, so a repeated index keeps the last jackpot.
    jackpots_[index] = std::move(jackpot);
}

// Entries with the values 7 and 9 give "7,9", with no comma at the end; a list of length zero
// gives empty text.
template <class Field>
std::string JackpotsPacket::joined(Field field) const {
    std::string text;
    for (std::size_t i = 0; i < jackpots_.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(field(jackpot(i)));
    }
    return text;
}

std::string JackpotsPacket::gamePayIds() const {
    return joined([](const JackpotPacket& jackpot) { return jackpot.gamePayId(); });
}

std::string JackpotsPacket::jackpotNumbers() const {
    return joined([](const JackpotPacket& jackpot) { return jackpot.jackpotNumber(); });
}

}  // namespace brx::corvid::games::logicblocks::data::types
