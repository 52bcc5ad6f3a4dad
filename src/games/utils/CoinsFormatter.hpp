#pragma once

#include <string>
#include <string_view>

#include "games/utils/CreditsFormatter.hpp"

namespace brx::corvid::games::utils {

// A formatter whose own format is coins, so it always gives the (normalised) text.
class CoinsFormatter : public CreditsFormatter {
public:
    static constexpr std::string_view NAME = "CoinsFormatter";

    explicit CoinsFormatter(const platform::xml::Node& format);

    std::string name() const override { return std::string(NAME); }
};

}  // namespace brx::corvid::games::utils
