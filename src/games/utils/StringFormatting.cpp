/*
 * Turns amounts into text and fills placeholders in texts. Currency text comes either from the
 * host's banking display or from integer digits cut into whole and fraction. Both placeholder
 * methods work on a copy, with one replacement pass per value.
 */
#include "games/utils/StringFormatting.hpp"

#include <cmath>
#include <stdexcept>

#include "games/framework/CorvidReference.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::utils {

std::string StringFormatting::formatAsCredits(double amount, std::string_view) {
    return framework::CorvidReference::corvid().banking().display().formatToCurrency(amount);
}

std::string StringFormatting::formatAsCoins(double amount, double coinValue) {
    return platform::lang::numberToText(std::floor(amount / coinValue));
}

std::string StringFormatting::formatAsCreditsLocalized(std::int64_t amount,
                                                       std::string_view thousandsSeparator,
                                                       std::string_view decimalSeparator) {
    if (amount < 0) {
        throw std::invalid_argument("formatAsCreditsLocalized needs an amount of 0 or more, not " +
                                    std::to_string(amount));
    }
    // The cut works on digits alone, which is why a minus sign is ruled out first: 5 becomes "0"
    // and "05", 42 becomes "0" and "42", 123456 becomes "1234" and "56".
    const std::string digits = std::to_string(amount);
    const std::size_t wholeLength = digits.size() > 2 ? digits.size() - 2 : 0;
    const std::string whole = wholeLength == 0 ? "0" : digits.substr(0, wholeLength);
    const std::string fraction = digits.size() == 1 ? "0" + digits : digits.substr(wholeLength);

    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: "1234" gets its separator before the 2, where three
        // remain, and i > 0 keeps "123" from starting with one.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += thousandsSeparator;
        }
        grouped += whole[i];
    }
    return grouped + std::string(decimalSeparator) + fraction;
}

std::string StringFormatting::insertArgs(std::string_view text, const std::vector<std::string>& values) {
    std::string result(text);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Each pass searches the whole result, so a "{1}" brought in by value 0 is filled by the
        // next pass.
        replacePlaceholder(result, std::to_string(index), values[index]);
    }
    return result;
}

std::string StringFormatting::insertObjectStrings(std::string_view text,
                                                  const std::map<std::string, std::string>& values) {
    std::string result(text);
    for (const auto& [key, value] : values) {
        replacePlaceholder(result, key, value);
    }
    return result;
}

void StringFormatting::replacePlaceholder(std::string& text, std::string_view key, std::string_view value) {
    const std::string placeholder = "{" + std::string(key) + "}";
    // Going on behind the inserted value keeps a value that contains its own placeholder from
    // being replaced endlessly.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace brx::corvid::games::utils
