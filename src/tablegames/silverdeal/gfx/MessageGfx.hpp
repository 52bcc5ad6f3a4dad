#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"

namespace brx::corvid::tablegames::silverdeal::gfx {

// The result message of each hand, the insurance offer and "MaxBetReached", each in its slot on the
// Felt (a child named with the hand index and "_Message"), and the blackjack and player-wins sounds.
// Results compare actual values: blackjack ranks above a hard 21, bust above all, and a soft total
// equals the hard total of the same number.
class MessageGfx {
public:
    static constexpr std::string_view SND_BLACKJACK = "SND_Blackjack";
    static constexpr std::string_view SND_PLAYER_WINS = "SND_PlayerWins";

    // Finds the Felt, its card layers and the score clips, which must exist already.
    // On the table's felt, after the scores.
    MessageGfx(platform::xml::Node messagePositions,
               std::shared_ptr<platform::display::DisplayObjectContainer> felt);

    // The refresh flag marks a resumed round: no sound is played.
    void showMessageFromDetails(const packets::PacketDetails& details, std::int32_t hand,
                                bool refresh = false);
    void showDealerMessage(const packets::PacketDetails& details, bool split);
    // An empty name shows nothing.
    void showMessage(std::string_view name, std::int32_t hand);
    void clearMessages(std::int32_t hand);
    // A player card is about to be shown: hand 1's message goes and the player-wins sound is re-armed.
    void dealPlayerCard();

    // The slot's name of a hand ("0_Message", ...).
    static std::string slotName(std::int32_t hand);

    void dispose();

private:
    // The message a hand's result calls for, playing its sounds; empty for none.
    std::string_view chooseResult(const packets::PacketDetails& details, std::int32_t playerCode,
                                  bool refresh);
    void removeSlot(std::string_view name);

    platform::xml::Node positions_;
    std::shared_ptr<platform::display::DisplayObjectContainer> felt_;
    std::shared_ptr<platform::display::DisplayObjectContainer> dealer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> playerH2_;
    std::shared_ptr<platform::display::DisplayObjectContainer> playerH1_;
    std::shared_ptr<platform::display::DisplayObjectContainer> hand1Score_;
    std::shared_ptr<platform::display::DisplayObjectContainer> hand2Score_;
    bool playerWinsPlayed_ = false;
};

}  // namespace brx::corvid::tablegames::silverdeal::gfx
