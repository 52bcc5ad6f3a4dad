#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

// The presentation sequencer: owns the table's widgets and turns each step the round director
// announces into calls on them. Every sequence runs to its end inside the publication that starts
// it and reports its completion before that publication returns.
class GfxServer : public games::framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "ARTASSETSERVER";
    // Payload: the record that started the sequence.
    static constexpr std::string_view SERVICE_CARD_ANIMATION_COMPLETE = "SERVICE_CARD_ANIMATION_COMPLETE";
    // Payload: DirectorAgent::BetValueRecord.
    static constexpr std::string_view SERVICE_BET_VALUE_CHANGED = "SERVICE_BET_VALUE_CHANGED";
    static constexpr std::string_view SERVICE_BET_CHANGED = "SERVICE_BET_CHANGED";

    static constexpr std::string_view BOUNDARY_CHANGE = "BOUNDARYCHANGE";
    static constexpr std::string_view BOUNDARY_CHANGE_TITLE = "BOUNDARYCHANGETITLE";

    GfxServer();
    ~GfxServer() override;

    void defineServices() override;

    const std::shared_ptr<packets::PacketDetails>& roundModel() const noexcept { return details_; }
    bool tableCleaned() const noexcept { return tableCleaned_; }

    void dispose() override;

private:
    using TransportLayer = games::framework::server::TransportLayer;

    void onArtSetup(TransportLayer& record);
    void onDealSequence(TransportLayer& record);
    void onFinishSequence(TransportLayer& record);
    void onRefreshCards(TransportLayer& record);
    void onDealPlayerCard(TransportLayer& record);
    void onSplitPlayerCards(TransportLayer& record);
    void onHitStaySplit(TransportLayer& record);
    void onShowChips(TransportLayer& record);
    void onRemoveChips(TransportLayer& record);
    void onRemoveAllChips(TransportLayer& record);
    void onCleanTableForNewDeal(TransportLayer& record);
    void onClearMessages(TransportLayer& record);
    void onMaxBetReached(TransportLayer& record);
    void onPrepareForInitialDeal(TransportLayer& record);
    void onPrepareForDealCard(TransportLayer& record);
    void onBetData(TransportLayer& record);

    // Brings the chip size into the table limits and tells the player when it had to.
    void clampChipSize();
    void complete(const TransportLayer& record);
    void buildFelt();

    std::shared_ptr<packets::PacketDetails> details_;
    std::shared_ptr<platform::display::Sprite> felt_;
    bool tableCleaned_ = false;
    std::uint32_t currentChipValue_ = 0;
    std::uint32_t maxBet_ = 0;
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
