#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "games/logicblocks/data/types/JackpotPacket.hpp"

namespace brx::corvid::games::logicblocks::data::types {

// The jackpots of a progressive section: a list of fixed length, filled by position.
class JackpotsPacket {
public:
    explicit JackpotsPacket(std::size_t count) : jackpots_(count) {}

    std::size_t numberOf() const noexcept { return jackpots_.size(); }
    // An entry stays empty until addJackpot fills it.
    const std::vector<std::optional<JackpotPacket>>& jackpots() const noexcept { return jackpots_; }
    // The filled entry at `index`; out of range or unfilled is an error.
    const JackpotPacket& jackpot(std::size_t index) const;

    void addJackpot(std::size_t index, JackpotPacket jackpot);
    // Every entry's id in order, joined by ","; every entry must have been filled.
    std::string gamePayIds() const;
    std::string jackpotNumbers() const;

private:
    template <class Field>
    std::string joined(Field field) const;

    std::vector<std::optional<JackpotPacket>> jackpots_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
