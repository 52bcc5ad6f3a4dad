#pragma once

#include <string_view>

#include "games/statics/formatting/CreditFormattingMode.hpp"

namespace brx::corvid::games::statics::formatting {

// The modes a configuration may name: the display modes and the switchable one.
class CreditFormattingConfigMode : public CreditFormattingMode {
public:
    // The display may be switched between coins and credits.
    static constexpr std::string_view SWITCHABLE = "0";

private:
    CreditFormattingConfigMode() = default;
};

}  // namespace brx::corvid::games::statics::formatting
