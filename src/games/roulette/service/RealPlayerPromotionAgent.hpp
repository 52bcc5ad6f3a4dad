#pragma once

#include <memory>
#include <string_view>

#include "games/components/ui/PromotionCycle.hpp"
#include "games/components/ui/TransitionArtButton.hpp"
#include "games/framework/server/Publisher.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::service {

// Invites a practice player to play for real: the framework promotion's "Win Real Money" button slides
// in over the console's balance field, covering exactly that field, and out again in a show-and-pause
// cycle for as long as the module runs. It is set up once the `practice` section and the round
// logic's "COMPONENTS_READY" are in, and only when the host offers play for real. Its touch only tells
// the host's session to switch to real play; what follows is the host's affair.
class RealPlayerPromotionAgent : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "REAL_PLAYER_PROMO_AGENT";
    // Where the button lies: the console's container in its layer, and the balance field in it.
    static constexpr std::string_view CONSOLE_LAYER = "ConsoleLayer";
    static constexpr std::string_view CONSOLE = "Console";
    static constexpr std::string_view BALANCE_FIELD = "BalanceBackground";

    RealPlayerPromotionAgent();
    ~RealPlayerPromotionAgent() override;

    // Defines no service; follows the section and the logic's readiness.
    void defineServices() override;
    // Ends the cycle, then disposes the button.
    void dispose() override;

    // Null until set up with play for real.
    const std::unique_ptr<components::ui::TransitionArtButton>& button() const noexcept { return button_; }
    const std::unique_ptr<components::ui::PromotionCycle>& cycle() const noexcept { return cycle_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onSection(TransportLayer& record);
    void onComponentsReady(TransportLayer& record);
    void trySetup();
    // A console without its container or balance field, or a class no fetched package defines, is an
    // error naming it; nothing is shown then.
    void setup();

    platform::xml::Node section_;
    bool sectionIn_ = false;
    bool componentsReady_ = false;
    bool setupRun_ = false;
    std::unique_ptr<components::ui::TransitionArtButton> button_;
    std::unique_ptr<components::ui::PromotionCycle> cycle_;
};

}  // namespace brx::corvid::games::roulette::service
