#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/dataTypes/Money.hpp"
#include "games/framework/server/Publisher.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"
#include "tablegames/silverdeal/utility/SequencerServices.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {
class TableGfx;
class PointerGfx;
class ScoreGfx;
class MessageGfx;
class ChipGfx;
class ChipSelectorGfx;
}  // namespace brx::corvid::tablegames::silverdeal::gfx

namespace brx::corvid::tablegames::silverdeal::agents {

// The presentation sequencer: owns the table's widgets and turns each step the round director
// announces into calls on them. One class plays the sequencer under two names: its publisher is
// "ARTASSETSERVER" (SequencerServices) and its description "ArtAssetServer". Every sequence runs to its end
// inside the publication that starts it and reports its completion before that publication returns.
class GfxServer : public games::framework::server::Publisher, public utility::SequencerServices {
public:
    static constexpr std::string_view BOUNDARY_CHANGE = "BOUNDARYCHANGE";
    static constexpr std::string_view BOUNDARY_CHANGE_TITLE = "BOUNDARYCHANGETITLE";
    static constexpr std::string_view MAX_BET_REACHED = "MaxBetReached";
    static constexpr std::string_view INSURANCE = "Insurance";

    GfxServer();
    ~GfxServer() override;

    void defineServices() override;

    bool tableCleaned() const noexcept { return tableCleaned_; }
    // Null before the art set-up.
    gfx::TableGfx* table() const noexcept { return table_.get(); }
    gfx::ChipGfx* chips() const noexcept { return chips_.get(); }
    gfx::ChipSelectorGfx* selector() const noexcept { return selector_.get(); }
    gfx::MessageGfx* messages() const noexcept { return messages_.get(); }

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
    void onChipChanged(platform::events::Event& event);
    void onBetValueChanged(platform::events::Event& event);

    // Brings the chip size into the table limits and tells the player when it had to.
    void clampChipSize();
    void buildWidgets(const platform::xml::Node& configuration);
    void complete(const TransportLayer& record);
    void showScores(bool final);
    void showPointer();
    void showHandMessage(std::int32_t hand);
    void clearMessages();
    void feltBettingOn();
    // The cleaning of a new deal; `bet` is the deal's bet, none after a rebet or a bet tap.
    void cleanTable(const games::dataTypes::Money* bet);
    // The last card of the hand's list as its next card.
    void showLastCard(std::int32_t hand);
    // Each listed card after those shown; a listed card the hand already shows stays where it is.
    void appendListedCards(std::int32_t hand);
    void releaseWidgets();

    std::shared_ptr<packets::PacketDetails> details_;
    bool tableCleaned_ = false;
    games::dataTypes::Money currentChipValue_;
    games::dataTypes::Money maxBet_;
    std::unique_ptr<gfx::TableGfx> table_;
    std::unique_ptr<gfx::PointerGfx> pointer_;
    std::unique_ptr<gfx::ScoreGfx> scores_;
    std::unique_ptr<gfx::MessageGfx> messages_;
    std::unique_ptr<gfx::ChipGfx> chips_;
    std::unique_ptr<gfx::ChipSelectorGfx> selector_;
    // The chip selector's and the bet's notices.
    platform::lang::ConnectionList widgets_;
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
