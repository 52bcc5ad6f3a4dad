#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "games/roulette/logic/BetLayout.hpp"

namespace brx::corvid::games::roulette::logic {

// The bet book: the stake on each of the 157 spots while a bet is built, whether any stake is placed,
// and the last bet that may be repeated. It checks no limits (the round logic applies them before it
// places a stake) and publishes nothing. A spot outside the groups is a std::out_of_range.
class FeltLogic {
public:
    // Every stake 0, no rebet layout, no bet.
    void init();

    void placeBet(std::size_t group, std::size_t spot, std::int32_t amount);
    // The spot's stake becomes 0; when it was the whole bet, hasBet falls.
    void clearBet(std::size_t group, std::size_t spot);
    // The rebet layout stays.
    void clearAllBets();
    std::int32_t betAmountById(std::size_t group, std::size_t spot) const;
    dataTypes::Money totalBet() const noexcept { return stakesTotal(current_); }
    // A copy of the current stakes.
    BetLayout betLayout() const { return {current_}; }

    // The rebet layout becomes a copy of the current stakes.
    void createRebetVector();
    // The rebet layout becomes a copy of the given stakes (the server's last bet), which must have the
    // groups' shape (a std::invalid_argument otherwise).
    void createRebetRefreshVector(const Stakes& stakes);
    // Every stake of an existing rebet layout becomes 0; hasReBet stays.
    void clearRebetVector();
    // Restores the rebet layout as the current bet and returns the bet now on the felt. With a total
    // above 0 both flags rise; an all-zero layout leaves them. Only with hasReBet (a std::logic_error
    // otherwise).
    BetLayout lastBetLayout();

    bool hasBet() const noexcept { return hasBet_; }
    bool hasReBet() const noexcept { return hasReBet_; }

private:
    std::int32_t& at(std::size_t group, std::size_t spot);

    Stakes current_ = emptyStakes();
    std::optional<Stakes> last_;
    bool hasBet_ = false;
    bool hasReBet_ = false;
};

}  // namespace brx::corvid::games::roulette::logic
