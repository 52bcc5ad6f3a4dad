/*
 * Turns an amount's text into its coins or credits form. format() normalises the text if a
 * manipulator is configured, then asks wants() about each mode, and creditsText() fetches the
 * credits form from the host's banking display. reformat() formats nothing itself; it dispatches
 * an event for listeners to act on.
 */
#include "games/utils/CreditsFormatter.hpp"

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/statics/formatting/CreditFormattingMode.hpp"
#include "games/utils/Region.hpp"
#include "games/utils/TextFormatEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::utils {

using statics::formatting::CreditFormattingMode;

CreditsFormatter::CreditsFormatter(const platform::xml::Node& format)
    : id_(format.attributeOr("id", "")),
      overflow_(platform::lang::toNumber(format.attributeOr("overflow", "0"))),
      manipulator_(format.attributeOr("manipulator", "")),
      postfixCoins_(format.attributeOr("postfixCoins", "")) {}

// Coins are tested first, so they win when a region's lock and the formatter's own format disagree.
std::string CreditsFormatter::format(std::string_view text, const Region* region) const {
    // Only whether a manipulator is set matters here, not its value: the text then makes a round
    // trip through a number.
    const std::string normalised = manipulator_.empty()
                                       ? std::string(text)
                                       : platform::lang::numberToText(platform::lang::toNumber(text));
    if (wants(CreditFormattingMode::COINS, region)) {
        return normalised;
    }
    if (wants(CreditFormattingMode::CREDITS, region)) {
        return creditsText(normalised);
    }
    return normalised;
}

void CreditsFormatter::reformat() {
    TextFormatEvent event(TextFormatEvent::REFORMAT);
    dispatchEvent(event);
}

bool CreditsFormatter::wants(std::string_view mode, const Region* region) const {
    // The lock counts at all times, the overflow format only while the region overflows. With
    // overflow format "2", no lock and no own format, an overflowing region fails the coins test
    // and passes the credits test.
    if (region &&
        (region->lockedFormat() == mode || (region->overflowing() && region->overflowFormat() == mode))) {
        return true;
    }
    // An unset current format equals no mode, so this is then false.
    return currentFormat_ == mode;
}

std::string CreditsFormatter::creditsText(std::string_view text) const {
    const double amount = platform::lang::toNumber(text);
    const auto& display = framework::CorvidReference::corvid().banking().display();
    return dataTypes::CreditFormatModel::useCurrency() ? display.formatToCurrency(amount, true)
                                                       : display.getCreditsDisplayText(amount);
}

}  // namespace brx::corvid::games::utils
