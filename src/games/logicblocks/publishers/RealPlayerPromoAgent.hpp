#pragma once

#include <memory>
#include <string_view>

#include "games/components/ui/PromotionCycle.hpp"
#include "games/components/ui/TransitionArtButton.hpp"
#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// Invites a practice player to play for real money: a button slides up into view, stays for the
// show time, slides away and comes back after the pause, for as long as the module runs. A tap asks
// the host to switch the player to real play. Only when the host offers play for real. It owns no
// services.
class RealPlayerPromoAgent : public agents::OnceConfiguredAgent {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_REAL_PLAYER_PROMO";
    static constexpr std::string_view REAL_MONEY_BUTTON_TEXTFIELD = "txt_RealMoney";
    static constexpr std::string_view REAL_MONEY_BUTTON_STRING_ID = "@BUTTON_REAL_MONEY_LABEL";
    static constexpr std::string_view REAL_MONEY_BUTTON_LABEL_DEFAULT = "Win Real Money";

    RealPlayerPromoAgent();
    ~RealPlayerPromoAgent() override;

    void defineServices() override;
    void dispose() override;

    // What a real-money promotion's touch does: the host's session is told to switch from practice to
    // real play, and nothing else.
    static void switchToRealPlay();
    // The button's label: the host's text for REAL_MONEY_BUTTON_STRING_ID, else the default.
    static void labelRealMoneyButton(components::ui::ArtButton& button);

    // Null until configured with play for real.
    const std::unique_ptr<components::ui::TransitionArtButton>& button() const noexcept { return button_; }

protected:
    void configure() override;

private:
    std::unique_ptr<components::ui::TransitionArtButton> button_;
    std::unique_ptr<components::ui::PromotionCycle> cycle_;
};

}  // namespace brx::corvid::games::logicblocks::publishers
