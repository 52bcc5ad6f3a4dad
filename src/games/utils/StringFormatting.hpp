#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brx::corvid::games::utils {

// Money and placeholder texts. Amounts are in minor units.
class StringFormatting {
public:
    StringFormatting() = delete;

    // The host's currency text for the amount; the separator is the runtime's and changes nothing.
    static std::string formatAsCredits(double amount, std::string_view separator = ".");
    // The amount divided by the coin value, rounded down.
    static std::string formatAsCoins(double amount, double coinValue);
    // Two decimals with grouped thousands, without the host; fails for a negative amount.
    static std::string formatAsCreditsLocalized(std::int64_t amount,
                                                std::string_view thousandsSeparator = ",",
                                                std::string_view decimalSeparator = ".");
    // Replaces "{0}", "{1}", ... with the value of that index.
    static std::string insertArgs(std::string_view text, const std::vector<std::string>& values);
    // Replaces "{key}" with the map's value for that key.
    static std::string insertObjectStrings(std::string_view text,
                                           const std::map<std::string, std::string>& values);

private:
    // Every occurrence of the placeholder, left to right; inserted text is not searched again.
    static void replacePlaceholder(std::string& text, std::string_view key, std::string_view value);
};

}  // namespace brx::corvid::games::utils
