#pragma once

#include <cstdint>
#include <string>

#include "platform/host/IBankingDisplay.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// How the local host writes money: amounts are minor units, 100 to the major unit.
//     formatToCurrency(123456789)     -> "$1,234,567.89"
//     formatToCurrency(-150)          -> "-$1.50"
//     formatToCurrency(500, true)     -> "$5"       (only a ".00" fraction is dropped)
//     getCreditsDisplayText(250)      -> "2 credits" (credit value 100: whole credits, rounded down)
// Amounts are rounded to whole minor units and held within +-2^53; NaN and the infinities are 0.
// The multiplier is only reported. Every call is logged ("bankingDisplay.formatToCurrency ...").
class LocalCurrencyDisplay : public platform::host::IBankingDisplay {
public:
    struct Settings {
        std::string symbol = "$";
        std::string isoCode = "USD";
        int multiplier = 1;
        std::int64_t creditValue = 1;  // minor units in one credit, at least 1
    };

    explicit LocalCurrencyDisplay(HostLog& log);
    // A credit value below 1 is refused with std::invalid_argument.
    LocalCurrencyDisplay(HostLog& log, Settings settings);

    std::string formatToCurrency(double amount, bool compact = false) const override;
    std::string getCreditsDisplayText(double amount) const override;
    std::string getCurrencyISO() const override;
    int getActiveCurrencyMultiplier() const override;

    const Settings& settings() const noexcept { return settings_; }
    // As the constructor.
    void setSettings(Settings settings);

    // Whole minor units, as formatToCurrency reads its amount.
    static std::int64_t toMinorUnits(double amount);

private:
    HostLog& log_;
    Settings settings_;
};

}  // namespace sim::host
