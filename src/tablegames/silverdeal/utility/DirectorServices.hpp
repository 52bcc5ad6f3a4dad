/*
 * Fixes the names and payload types on which the round director and its hearers have to agree;
 * nothing here runs. A sender names a service by its constant and passes the matching record, and
 * a hearer reads the payload back by type, so changing a record affects both ends.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/dataTypes/Money.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {
// A declaration is enough for the shared_ptr in Details; code that follows the pointer must
// include packets/PacketDetails.hpp.
class PacketDetails;
}

namespace brx::corvid::tablegames::silverdeal::utility {

// The round director's conversation: its publisher name "PUBLISHER_ON_DIRECTORAGENT", its services
// and their payloads, in one place for the director (DirectorAgent) and everyone who hears it or
// publishes on its behalf (the sequencer, the console, the sound agent, the request sender and the
// table's widgets through DirectorRelay).
struct DirectorServices {
    // DirectorRelay finds the director in the broker by this name; if nothing is registered under
    // it, the widgets' notices are dropped silently.
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_DIRECTORAGENT";

    // Services, in the order of registration.
    static constexpr std::string_view SERVICE_ART_SETUP = "SERVICE_ART_SETUP";
    static constexpr std::string_view SERVICE_DEAL_INITIAL_CARDS = "SERVICE_DEAL_INITIAL_CARDS";
    static constexpr std::string_view SERVICE_DEAL_PLAYER_CARD = "SERVICE_DEAL_PLAYER_CARD";
    static constexpr std::string_view SERVICE_DEAL_DEALER_CARD = "SERVICE_DEAL_DEALER_CARD";
    static constexpr std::string_view SERVICE_REMOVE_ALL_CARDS = "SERVICE_REMOVE_ALL_CARDS";
    static constexpr std::string_view SERVICE_DEAL_CARDS_TO_FINISH = "SERVICE_DEAL_CARDS_TO_FINISH";
    static constexpr std::string_view SERVICE_DEAL_CARDS_ON_REFRESH = "SERVICE_DEAL_CARDS_ON_REFRESH";
    static constexpr std::string_view SERVICE_DEAL_SPLIT_PLAYER_CARDS = "SERVICE_DEAL_SPLIT_PLAYER_CARDS";
    static constexpr std::string_view SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS =
        "SERVICE_DEAL_HITSTAYSPLIT_PLAYER_CARDS";
    static constexpr std::string_view PREPARE_FOR_DEAL_INITIAL_CARDS = "PREPARE_FOR_DEAL_INITIAL_CARDS";
    static constexpr std::string_view PREPARE_FOR_DEAL_CARD = "PREPARE_FOR_DEAL_CARD";
    // ConsoleServices has a service of the same text; a subscriber tells them apart by the
    // publisher name it gives.
    static constexpr std::string_view SERVICE_SHOW_CHIPS = "SERVICE_SHOW_CHIPS";
    static constexpr std::string_view SERVICE_REMOVE_CHIPS = "SERVICE_REMOVE_CHIPS";
    static constexpr std::string_view SERVICE_REMOVE_ALL_CHIPS = "SERVICE_REMOVE_ALL_CHIPS";
    static constexpr std::string_view SERVICE_BET_DATA = "SERVICE_BET_DATA";
    static constexpr std::string_view SERVICE_SOUND_SETUP = "SERVICE_SOUND_SETUP";
    // DirectorRelay::playSound sends a std::string with this, so a hearer has to read that very
    // type. ConsoleServices uses the same text as well.
    static constexpr std::string_view SERVICE_SOUND_PLAY = "SERVICE_SOUND_PLAY";
    static constexpr std::string_view SERVICE_CLEAN_TABLE_NEW_DEAL = "SERVICE_CLEAN_TABLE_NEW_DEAL";
    static constexpr std::string_view SERVICE_CREATE_CONSOLE = "SERVICE_CREATE_CONSOLE";
    static constexpr std::string_view SERVICE_ENABLE_CONSOLE = "SERVICE_ENABLE_CONSOLE";
    static constexpr std::string_view SERVICE_DISABLE_CONSOLE = "SERVICE_DISABLE_CONSOLE";
    static constexpr std::string_view SERVICE_ENABLE_BUTTON = "SERVICE_ENABLE_BUTTON";
    static constexpr std::string_view SERVICE_DISABLE_BUTTON = "SERVICE_DISABLE_BUTTON";
    static constexpr std::string_view SERVICE_BALANCE_UPDATE = "SERVICE_BALANCE_UPDATE";
    static constexpr std::string_view SERVICE_PRINT = "SERVICE_PRINT";
    // This and the next five stand for one player action each. Refresh has no such service here;
    // SilverDealResponsePacketPublisher::refuse sends it directly.
    static constexpr std::string_view SERVICE_SEND_PACKET_DEAL = "SERVICE_SEND_PACKET_DEAL";
    static constexpr std::string_view SERVICE_SEND_PACKET_HIT = "SERVICE_SEND_PACKET_HIT";
    static constexpr std::string_view SERVICE_SEND_PACKET_STAND = "SERVICE_SEND_PACKET_STAND";
    static constexpr std::string_view SERVICE_SEND_PACKET_DOUBLE = "SERVICE_SEND_PACKET_DOUBLE";
    static constexpr std::string_view SERVICE_SEND_PACKET_SPLIT = "SERVICE_SEND_PACKET_SPLIT";
    static constexpr std::string_view SERVICE_SEND_PACKET_INSURANCE = "SERVICE_SEND_PACKET_INSURANCE";
    static constexpr std::string_view SERVICE_CLEAR_MESSAGES = "SERVICE_CLEAR_MESSAGES";
    // Not interchangeable with MessageConstants::MAX_BET_REACHED, whose text is an art asset id.
    static constexpr std::string_view SERVICE_MAX_BET_REACHED = "SERVICE_MAX_BET_REACHED";

    using Money = games::dataTypes::Money;
    using Details = std::shared_ptr<packets::PacketDetails>;

    // Payloads.
    struct FinishRecord {
        // A shared pointer, not a snapshot: if it is the answer reader's own model, the next
        // accepted answer changes it in place, even for a hearer that kept this record.
        Details details;
        bool showPlayerCards = false;
    };
    struct DealCardRecord {
        // Null unless the sender fills it.
        Details packetDetails;
        std::string button;
    };
    struct ChipsRecord {
        Money value;
        // The default 0 equals CHIP_HAND1, so a place left unset means the first hand and not "no
        // place".
        std::int32_t place = 0;
        bool ignoreServerSettings = false;
    };
    struct PlaceRecord {
        // As in ChipsRecord, 0 is a real place; the win pile, for example, needs CHIP_WIN (3).
        std::int32_t place = 0;
    };
    // The bet after a deal; none after a rebet.
    struct CleanTableRecord {
        // Empty is not the same as a bet of 0; test it before reading, since dereferencing an
        // empty optional is undefined.
        std::optional<Money> currentBet;
    };
    struct ButtonRecord {
        std::string name;
    };
    struct BalanceRecord {
        // Text, not Money: a hearer would have to parse it before calculating with it.
        std::string value;
    };
    // "SERVICE_BET_VALUE_CHANGED" of the sequencer.
    struct BetValueRecord {
        // Heard under SequencerServices::PUBLISHER_NAME, not under the director's name above.
        Money value;
    };
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
