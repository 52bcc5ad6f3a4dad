#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"
#include "sim/blackjack/Shoe.hpp"
#include "sim/blackjack/TableState.hpp"
#include "sim/host/Storage.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::blackjack {

// A blackjack table for one player, behind the local host: a six-deck shoe, the dealer stands on
// all 17 and takes its second card only when the player's hands are played, blackjack pays 3 to 2,
// insurance 2 to 1, a double takes one card on a hard 9 to 11 of two cards, a pair splits once.
// Every accepted request is saved in the host's storage before it is answered, so a round left
// unfinished is offered again by "Refresh" after a restart. A request the table cannot take gets an
// "Error" answer and changes nothing. The answer shapes are written down in README.md.
class BlackjackTableServer : public host::TableServer {
public:
    struct Settings {
        // The shoe's seed; none draws one from the system's random device. A saved shoe goes on
        // where it stopped, whatever the seed.
        std::optional<std::uint64_t> seed;
        // Minor units.
        std::uint32_t minBet = 100;
        std::uint32_t maxBet = 50000;
        std::uint32_t minInc = 25;
        // The player's balance when the storage holds no table yet.
        std::int64_t startingBalance = 100000;
        // Where in the host's storage the table is kept.
        std::string bucket = "blackjack-table";
        std::string key = "state";
    };

    static constexpr std::string_view ERROR_VERB = "Error";

    // Loads the saved table. A saved table that cannot be read is a std::runtime_error, and the
    // storage is left as it is.
    BlackjackTableServer(std::shared_ptr<host::Storage> storage, Settings settings);

    platform::xml::Node answer(const platform::host::PacketRequest& request) override;

    // The table's own view, for tests and the player.
    const TableState& state() const noexcept { return state_; }

private:
    // An answer, or the code and reason for refusing the request.
    struct Outcome {
        platform::xml::Node answer;
        std::string errorCode;
        std::string errorMessage;
        // Whether the table changed and is saved before the answer goes out.
        bool changed = false;
    };
    static Outcome refuse(std::string code, std::string message);
    // A request taken: the table changed and is saved before the answer goes out.
    static Outcome accepted(platform::xml::Node answer);
    Outcome dispatch(TableState& next, const platform::host::PacketRequest& request);
    platform::xml::Node errorAnswer(const platform::host::PacketRequest& request,
                                    const Outcome& outcome) const;

    Outcome refresh(const TableState& state) const;
    std::optional<Outcome> checkAction(const TableState& state) const;
    Outcome start(TableState& next, const platform::host::PacketRequest& request);
    Outcome hit(TableState& next);
    Outcome stay(TableState& next);
    Outcome doubleDown(TableState& next);
    Outcome split(TableState& next);
    Outcome insurance(TableState& next);

    // The dealer plays, the hands are paid; the answer for the verb that ended the round.
    Outcome finishRound(TableState& next, std::string_view verb, bool playerCards);
    // From the shoe of the request being answered, which becomes the table's once it is saved.
    std::int32_t draw();
    void save(const TableState& next);

    std::shared_ptr<host::Storage> storage_;
    Settings settings_;
    TableState state_;
    Shoe shoe_;
    Shoe* working_ = nullptr;
};

}  // namespace sim::blackjack
