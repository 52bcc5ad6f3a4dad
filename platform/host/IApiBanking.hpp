#pragma once

#include <cstdint>
#include <functional>

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/IBankingDisplay.hpp"

namespace platform::host {

// The player's balance and the bank. The host raises BankingEvent LAUNCH and INSUFFICIENT_FUNDS
// here; after writing the balance the module raises ApiBankingEvent BALANCE_CHANGE here itself.
class IApiBanking : public events::EventDispatcher {
public:
    // Called by the host with the new balance when the balance changes on the host's side.
    using BalanceChangedHandler = std::function<void(std::uint32_t)>;

    // Minor units.
    virtual std::uint32_t balance() const = 0;
    virtual void setBalance(std::uint32_t balance) = 0;
    virtual const BalanceChangedHandler& balanceChangedHandler() const = 0;
    // An empty handler clears it.
    virtual void setBalanceChangedHandler(BalanceChangedHandler handler) = 0;
    // Tells the player that a stake exceeds the balance.
    virtual void insufficientFunds() = 0;
    // Opens the bank.
    virtual void launch() = 0;
    virtual const IBankingDisplay& display() const = 0;
};

}  // namespace platform::host
