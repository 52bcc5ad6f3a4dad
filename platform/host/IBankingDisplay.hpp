#pragma once

#include <string>

namespace platform::host {

// How the host writes money for the player. Amounts are in minor units.
class IBankingDisplay {
public:
    virtual ~IBankingDisplay() = default;
    // The amount as money in the player's currency; `compact` leaves out a zero fraction.
    virtual std::string formatToCurrency(double amount, bool compact = false) const = 0;
    // The amount as credits.
    virtual std::string getCreditsDisplayText(double amount) const = 0;
    // The currency's ISO code; may be empty.
    virtual std::string getCurrencyISO() const = 0;
    virtual int getActiveCurrencyMultiplier() const = 0;
};

}  // namespace platform::host
