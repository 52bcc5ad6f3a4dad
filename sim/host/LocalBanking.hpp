#pragma once

#include <cstdint>

#include "platform/host/IApiBanking.hpp"
#include "platform/host/IBankingDisplay.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The player's balance, and the host's side of it: the balance changing at the casino, and the
// bank's notices.
class LocalBanking : public platform::host::IApiBanking {
public:
    // The display must outlive the banking. `balance` is where the player starts, in minor units.
    LocalBanking(HostLog& log, ModuleGuard& guard, const platform::host::IBankingDisplay& display,
                 std::uint32_t balance = 0);

    std::uint32_t balance() const override { return balance_; }
    void setBalance(std::uint32_t balance) override;
    const BalanceChangedHandler& balanceChangedHandler() const override { return handler_; }
    void setBalanceChangedHandler(BalanceChangedHandler handler) override;
    void insufficientFunds() override;
    void launch() override;
    const platform::host::IBankingDisplay& display() const override { return display_; }

    // The balance changed on the host's side: the module's handler hears of it at once.
    void changeBalance(std::uint32_t balance);
    // BankingEvent LAUNCH and INSUFFICIENT_FUNDS.
    void announceLaunch();
    void announceInsufficientFunds();

private:
    HostLog& log_;
    ModuleGuard& guard_;
    const platform::host::IBankingDisplay& display_;
    std::uint32_t balance_ = 0;
    BalanceChangedHandler handler_;
};

}  // namespace sim::host
