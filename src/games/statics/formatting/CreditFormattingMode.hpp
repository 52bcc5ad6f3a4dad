#pragma once

#include <stdexcept>
#include <string_view>

namespace brx::corvid::games::statics::formatting {

// The display modes of money texts.
class CreditFormattingMode {
public:
    // The amount as coins: the text unchanged.
    static constexpr std::string_view COINS = "1";
    // The amount as credits: the host's text.
    static constexpr std::string_view CREDITS = "2";

protected:
    CreditFormattingMode() { throw std::runtime_error("Cannot instantiate CreditFormattingMode"); }
};

}  // namespace brx::corvid::games::statics::formatting
