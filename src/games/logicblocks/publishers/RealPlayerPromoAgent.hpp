#pragma once

#include <memory>
#include <string_view>

#include "games/components/ui/TransitionArtButton.hpp"
#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"
#include "platform/time/Timer.hpp"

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

    // Null until configured with play for real.
    const std::unique_ptr<components::ui::TransitionArtButton>& button() const noexcept { return button_; }

protected:
    void configure() override;

private:
    void onShowTimer();
    void onPauseTimer();
    void onTap();

    std::unique_ptr<components::ui::TransitionArtButton> button_;
    // Only one of the two runs at a time.
    std::unique_ptr<platform::time::Timer> showTimer_;
    std::unique_ptr<platform::time::Timer> pauseTimer_;
};

}  // namespace brx::corvid::games::logicblocks::publishers
