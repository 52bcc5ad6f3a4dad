#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// Invites a practice player to play for real money. It owns no services.
class RealPlayerPromoAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_REAL_PLAYER_PROMO";
    static constexpr std::string_view REAL_MONEY_BUTTON_TEXTFIELD = "txt_RealMoney";
    static constexpr std::string_view REAL_MONEY_BUTTON_STRING_ID = "@BUTTON_REAL_MONEY_LABEL";
    static constexpr std::string_view REAL_MONEY_BUTTON_LABEL_DEFAULT = "Win Real Money";

    RealPlayerPromoAgent() : Publisher(PUBLISHER_NAME) {
        setClassDescription("brx.corvid.games.logicblocks.publishers.RealPlayerPromoAgent");
    }

    void defineServices() override {}
};

}  // namespace brx::corvid::games::logicblocks::publishers
