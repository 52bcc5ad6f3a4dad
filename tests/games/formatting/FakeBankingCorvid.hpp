/*
 * Supplies a host API in which banking answers with fixed or easily recognised values and every
 * other service throws. Code under test asks the host for banking(), then for display(), and gets
 * back texts that show which formatting call was made and with what amount.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/ICorvidApi.hpp"
#include "platform/lang/Conversions.hpp"

namespace formatting_test {

// Writes each call into its texts, so a test sees which member was asked with what.
class FakeBankingDisplay : public platform::host::IBankingDisplay {
public:
    // The prefix shows the flag: 1.5 gives "compact$1.5" when compact is set and "$1.5" when it
    // isn't. No rounding or grouping is done, so the amount that was passed in can be read from
    // the text.
    std::string formatToCurrency(double amount, bool compact) const override {
        return std::string(compact ? "compact$" : "$") + platform::lang::numberToText(amount);
    }
    std::string getCreditsDisplayText(double amount) const override {
        return "credits " + platform::lang::numberToText(amount);
    }
    std::string getCurrencyISO() const override { return "EUR"; }
    // A multiplier of 1 leaves amounts as they are, so expected texts need no conversion.
    int getActiveCurrencyMultiplier() const override { return 1; }
};

// Holds no money: the balance stays 0 whatever is set, and setting it doesn't call the handler.
// The handler is kept only so that it can be read back.
class FakeBanking : public platform::host::IApiBanking {
public:
    std::uint32_t balance() const override { return 0; }
    void setBalance(std::uint32_t) override {}
    const BalanceChangedHandler& balanceChangedHandler() const override { return handler_; }
    void setBalanceChangedHandler(BalanceChangedHandler handler) override { handler_ = std::move(handler); }
    void insufficientFunds() override {}
    void launch() override {}
    // Gives out a reference to a member, so it is valid only as long as the fake itself.
    const platform::host::IBankingDisplay& display() const override { return display_; }

private:
    BalanceChangedHandler handler_;
    FakeBankingDisplay display_;
};

// Only the banking is real; anything else a test reaches is a fault of the test.
class FakeBankingCorvid : public platform::host::ICorvidApi {
public:
    // Returns the same object on each call, so a handler set through one call is still there on
    // the next.
    platform::host::IApiBanking& banking() override { return banking_; }

    platform::host::IApiStatus& status() override { return unused<platform::host::IApiStatus>(); }
    platform::host::IApiServer& server() override { return unused<platform::host::IApiServer>(); }
    platform::host::IApiSounds& sounds() override { return unused<platform::host::IApiSounds>(); }
    platform::host::ILocalized& localized() override { return unused<platform::host::ILocalized>(); }
    platform::host::IStorage& storage() override { return unused<platform::host::IStorage>(); }
    platform::host::ISession& session() override { return unused<platform::host::ISession>(); }
    platform::host::IPreloader& preloader() override { return unused<platform::host::IPreloader>(); }
    platform::host::IModuleInformation& moduleInformation() override {
        return unused<platform::host::IModuleInformation>();
    }
    platform::events::EventDispatcher& hostNotifications() override {
        return unused<platform::events::EventDispatcher>();
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> gameStage() override {
        return unused<std::shared_ptr<platform::display::DisplayObjectContainer>>();
    }
    platform::host::IDeviceDialogs& deviceDialogs() override {
        return unused<platform::host::IDeviceDialogs>();
    }
    platform::host::ICasinoSettings& casinoSettings() override {
        return unused<platform::host::ICasinoSettings>();
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> frame() override {
        return unused<std::shared_ptr<platform::display::DisplayObjectContainer>>();
    }

private:
    // Lets each accessor keep its return type without having an object to return. T is named by
    // the caller because there is no argument to deduce it from, and since the function doesn't
    // return, no reference is ever formed.
    template <class T>
    [[noreturn]] static T& unused() {
        // Throwing makes a stray call fail at the spot where it happens, while a dummy object
        // would let the test carry on with a meaningless answer.
        throw std::logic_error("not in this test");
    }

    FakeBanking banking_;
};

}  // namespace formatting_test
