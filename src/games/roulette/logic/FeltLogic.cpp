/*
 * Keeps the stakes being built and a separate copy for a rebet, and moves whole tables between the
 * two by value, so later changes to one leave the other alone. Single-spot access goes through at,
 * which checks both indices.
 */
#include "games/roulette/logic/FeltLogic.hpp"

#include <stdexcept>
#include <string>

namespace brx::corvid::games::roulette::logic {

void FeltLogic::init() {
    current_ = emptyStakes();
    last_.reset();
    hasBet_ = false;
}

std::int32_t& FeltLogic::at(std::size_t group, std::size_t spot) {
    if (group >= current_.size() || spot >= current_[group].size()) {
        throw std::out_of_range("no bet spot " + std::to_string(spot) + " in the bet group " +
                                std::to_string(group));
    }
    return current_[group][spot];
}

void FeltLogic::placeBet(std::size_t group, std::size_t spot, std::int32_t amount) {
    at(group, spot) += amount;
    hasBet_ = true;
}

void FeltLogic::clearBet(std::size_t group, std::size_t spot) {
    std::int32_t& stake = at(group, spot);
    // Compared before the stake is zeroed: clearing 500 out of a total of 500 lowers the flag,
    // while 500 out of 700 leaves it up.
    if (totalBet() == dataTypes::Money::fromSigned(stake)) {
        hasBet_ = false;
    }
    stake = 0;
}

void FeltLogic::clearAllBets() {
    current_ = emptyStakes();
    hasBet_ = false;
}

std::int32_t FeltLogic::betAmountById(std::size_t group, std::size_t spot) const {
    // The cast lets this const reader share the range check in at; nothing is written through it.
    return const_cast<FeltLogic*>(this)->at(group, spot);
}

void FeltLogic::createRebetVector() {
    last_ = current_;
    hasReBet_ = true;
}

void FeltLogic::createRebetRefreshVector(const Stakes& stakes) {
    // The shape matters because lastBetLayout copies this table over current_, whose vector sizes
    // are the bounds that at checks.
    if (!hasGroupShape(stakes)) {
        throw std::invalid_argument("a rebet layout needs the stakes of all 157 spots");
    }
    last_ = stakes;
    hasReBet_ = true;
}

void FeltLogic::clearRebetVector() {
    if (last_) {
        *last_ = emptyStakes();
    }
}

BetLayout FeltLogic::lastBetLayout() {
    if (!last_) {
        throw std::logic_error("there is no rebet layout to restore");
    }
    current_ = *last_;
    if (totalBet() > dataTypes::Money()) {
        hasBet_ = true;
        hasReBet_ = true;
    }
    return {current_};
}

}  // namespace brx::corvid::games::roulette::logic
