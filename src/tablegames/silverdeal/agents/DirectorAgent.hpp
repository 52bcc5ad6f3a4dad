#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/dataTypes/Money.hpp"
#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/packets/PacketRecord.hpp"
#include "tablegames/silverdeal/utility/DirectorServices.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

// The round director ("PUBLISHER_ON_DIRECTORAGENT", DirectorServices). Runs the table: waits for the
// configuration, the first "Refresh" answer and the game's art, has the console and the table built, turns
// every console click into debits, chip and card-back steps and a request, every parsed answer into one
// presentation step, and every finished presentation into an automatic stand at 21, a payout or an enabled
// console. Every bet is debited from the host's balance before its request is sent.
class DirectorAgent : public games::framework::server::Publisher,
                      public games::interfaces::IActor,
                      public utility::DirectorServices {
public:
    // The answer the table server sends for a request it refused.
    static constexpr std::string_view ERROR_VERB = "Error";
    static constexpr std::string_view BACKGROUND_SOUND = "SND_Background";
    static constexpr std::string_view BASEGAME_VIEW = "BASEGAME";
    using Money = games::dataTypes::Money;
    static constexpr Money FIRST_BET = Money::minor(500);

    DirectorAgent();
    ~DirectorAgent() override = default;

    void defineServices() override;

    bool canShow() const override { return false; }
    bool canDo() const override { return false; }
    bool isReady() const override { return ready_; }
    bool canConfig() const override { return !setUp_ && viewReady_ && refresh_.has_value(); }

    Money currentBet() const noexcept { return currentBet_; }

    // Stops listening to the host's balance and drops what it keeps.
    void dispose() override;

private:
    using TransportLayer = games::framework::server::TransportLayer;

    void onConfigReceived(TransportLayer& record);
    void onViewReady(TransportLayer& record);
    void onConductorReady(TransportLayer& record);
    void onPacketComplete(TransportLayer& record);
    void onArtAnimationCompleted(TransportLayer& record);
    void onBetValueChanged(TransportLayer& record);
    void onBetChanged(TransportLayer& record);
    void onButtonClicked(TransportLayer& record);

    void setUpWhenReady();
    void setUp();
    void registerStrings();
    void onRefresh(const packets::PacketRecord& answer);
    void onRefused();
    void doWinAnimations();
    // False when the amount exceeds the host's balance; nothing is then debited.
    bool removeFromBalance(Money amount);
    void placeInsuranceChips();
    void declineInsuranceOrStand();
    void deal();
    // Double and split take the same stake and move the chips the same way.
    void doubleOrSplit(std::string_view button, std::string_view sendService, bool split);
    void prepareForCard(std::string_view button);
    void enableConsole();
    void showChips(Money value, std::int32_t place, bool ignoreServerSettings = false);
    // The model's balance and the host's, the one amount written to both.
    void setBalance(Money balance);
    void updateBalance(std::string text);
    void listenToHostBalance();
    void onHostBalanceChanged(platform::events::Event& event);
    platform::xml::Node section(std::string_view name) const;

    Details details_;
    bool viewReady_ = false;
    bool setUp_ = false;
    bool ready_ = false;
    std::optional<packets::PacketRecord> refresh_;
    platform::xml::Node configuration_;
    platform::xml::Node lastAnswer_;
    Money currentBet_ = FIRST_BET;
    // What was debited for the request in flight, given back when the table refuses it without
    // saying the balance.
    Money stakeInFlight_;
    // The host's balance notices; the host may outlive the module, its listener must not.
    platform::lang::ConnectionList host_;
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
