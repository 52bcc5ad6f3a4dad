#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"
#include "sim/blackjack/Protocol.hpp"
#include "sim/blackjack/Shoe.hpp"
#include "sim/blackjack/TableState.hpp"
#include "sim/host/Storage.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::blackjack {

// A blackjack table for one player, behind the local host: a six-deck shoe, the dealer stands on
// all 17 and takes its second card only when the player's hands are played, blackjack pays 3 to 2,
// insurance 2 to 1, a double takes one card on a hard 9 to 11 of two cards, a pair splits once.
// Every accepted request is saved in the table's own store before it is answered, so a round left
// unfinished is offered again by "Refresh" after a restart; the store is never the host's, which the
// module reads and writes. A request the table cannot take, or cannot save, gets an "Error" answer
// and changes nothing. The answer shapes are written down in README.md.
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
        // The player's balance when the store holds no table yet.
        std::int64_t startingBalance = 100000;
        // Where in the table's store the table is kept, and where the host's storage kept it before.
        std::string bucket = "blackjack-table";
        std::string key = "state";
    };

    static constexpr std::string_view ERROR_VERB = protocol::ERROR;

    // The most one round can add to the balance on a bet: a doubled bet or both hands of a split
    // won pay four bets for two staked.
    static constexpr std::int64_t largestGain(std::int64_t bet) noexcept { return 2 * bet; }
    // The largest balance a new player may start with, leaving room for the largest win.
    static std::int64_t largestStartingBalance(const Settings& settings) noexcept;

    // Loads the saved table from `store`, the table's own. A store holding no table yet takes the
    // one `formerStore` (the host's storage, where tables were kept before) holds, on a freshly
    // shuffled shoe, else a new table; either is saved at once and the former copy emptied. A saved
    // table that cannot be read or does not hold together is a std::runtime_error, and both stores
    // are left as they are.
    BlackjackTableServer(std::shared_ptr<host::Storage> store, Settings settings,
                         std::shared_ptr<host::Storage> formerStore = nullptr);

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
    static Outcome refuse(std::string_view code, std::string message);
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
    // Saves the table, unless it does not hold together or the store holds another table than the
    // one last read or written: then the refusal to answer with.
    std::optional<Outcome> save(const TableState& next);
    void open(host::Storage* formerStore);
    std::string where(std::string_view store) const;

    std::shared_ptr<host::Storage> storage_;
    Settings settings_;
    TableState state_;
    Shoe shoe_;
    // The table as the store holds it, as far as this table knows.
    std::string stored_;
    Shoe* working_ = nullptr;
};

}  // namespace sim::blackjack
