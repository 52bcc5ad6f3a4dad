/*
 * Sets the formatter's own mode to coins, which the inherited format() tests first, so credits are
 * never reached.
 */
#include "games/utils/CoinsFormatter.hpp"

#include <string>

#include "games/statics/formatting/CreditFormattingMode.hpp"

namespace brx::corvid::games::utils {

CoinsFormatter::CoinsFormatter(const platform::xml::Node& format) : CreditsFormatter(format) {
    setCurrentFormat(std::string(statics::formatting::CreditFormattingMode::COINS));
}

}  // namespace brx::corvid::games::utils
