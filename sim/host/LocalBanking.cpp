/*
 * Keeps the balance and splits calls by direction: those the module makes are logged, and
 * setBalance also stores its value without calling the handler. Those from the host's side reach
 * the module through the guard, as a handler call or a BankingEvent.
 */
#include "sim/host/LocalBanking.hpp"

#include <string>
#include <utility>

#include "platform/host/BankingEvent.hpp"

namespace sim::host {

using platform::host::BankingEvent;

LocalBanking::LocalBanking(HostLog& log, ModuleGuard& guard, const platform::host::IBankingDisplay& display,
                           std::uint32_t balance)
    : log_(log), guard_(guard), display_(display), balance_(balance) {}

void LocalBanking::setBalance(std::uint32_t balance) {
    log_.add("banking.setBalance balance=" + std::to_string(balance));
    balance_ = balance;
}

void LocalBanking::setBalanceChangedHandler(BalanceChangedHandler handler) {
    log_.add(std::string("banking.setBalanceChangedHandler ") + (handler ? "set" : "cleared"));
    handler_ = std::move(handler);
}

void LocalBanking::insufficientFunds() {
    log_.add("banking.insufficientFunds");
}

void LocalBanking::launch() {
    log_.add("banking.launch");
}

void LocalBanking::changeBalance(std::uint32_t balance) {
    const std::string fields = " balance=" + std::to_string(balance);
    log_.add("host.changeBalance" + fields);
    // Stored before the handler runs, so a handler that asks for balance() sees the new value. It
    // changes even when no handler is set or the guard refuses the call.
    balance_ = balance;
    if (handler_ && guard_.mayCall("banking.balanceChangedHandler" + fields)) {
        // A copy: the handler may replace itself.
        const BalanceChangedHandler handler = handler_;
        handler(balance);
    }
}

void LocalBanking::announceLaunch() {
    BankingEvent event(BankingEvent::LAUNCH);
    // The event is raised on this object, so listeners have to be registered here.
    guard_.raise(*this, "banking", event);
}

void LocalBanking::announceInsufficientFunds() {
    BankingEvent event(BankingEvent::INSUFFICIENT_FUNDS);
    guard_.raise(*this, "banking", event);
}

}  // namespace sim::host
