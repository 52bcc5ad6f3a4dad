#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/host/PacketRequest.hpp"
#include "platform/xml/Node.hpp"
#include "sim/host/Storage.hpp"
#include "sim/host/TableServer.hpp"
#include "sim/roulette/Protocol.hpp"

namespace sim::roulette {

// A single-zero roulette table for one player, behind the local host, for play money only. Each spin
// draws a pocket from 0 to 36, uniformly, from a seeded engine; each staked spot that covers the
// pocket returns its stake x 36 / (pockets covered), every other spot nothing, so the house keeps
// exactly 1/37 of every stake on average. Every spin is saved in the table's own store before it is
// answered; the store is never the host's storage, which the module reads and writes. A request the
// table cannot take is refused by throwing, saying why: the host writes the reason into its fault log
// and sends no answer. The requests and answers are written down in README.md.
class RouletteTableServer : public host::TableServer {
public:
    struct Settings {
        // The engine's seed; none draws one from the system's random device. A saved engine goes on
        // where it stopped, whatever the seed.
        std::optional<std::uint64_t> seed;
        // Minor units: the smallest stake of a spot, and the base of the spot limits.
        std::uint32_t minBet = 100;
        std::uint32_t maxBet = 1000;
        std::uint32_t minInc = 100;
        // Per group, the multiple of maxBet one spot may hold.
        std::array<std::int32_t, 9> maxBetGroup = {18, 12, 1, 2, 3, 4, 4, 6, 3};
        // The player's balance when the store holds no table yet.
        std::int64_t startingBalance = 100000;
        // Where in the table's store the table is kept.
        std::string bucket = "roulette-table";
        std::string key = "state";
    };

    // What the table keeps between requests.
    struct State {
        std::int64_t balance = 0;
        // The stakes and the returns of the last spin, by wire position; zeros before the first.
        std::vector<std::int64_t> lastBet = std::vector<std::int64_t>(protocol::SPOTS, 0);
        std::vector<std::int64_t> winBetArea = std::vector<std::int64_t>(protocol::SPOTS, 0);
        std::int32_t winPos = 0;
        std::int64_t winAmt = 0;
    };

    // Settings that do not hold together (a minimum of 0 or above the maximum, a multiplier below 1,
    // a spot limit or starting balance beyond what the protocol carries) are a std::invalid_argument.
    // A saved table that cannot be read or does not hold together is a std::runtime_error, and the
    // store is left as it is.
    RouletteTableServer(std::shared_ptr<host::Storage> store, Settings settings);

    platform::xml::Node answer(const platform::host::PacketRequest& request) override;

    // What the stakes, by wire position, return when the pocket wins: per spot and in all.
    static std::vector<std::int64_t> returns(const std::vector<std::int64_t>& stakes, std::int32_t pocket);

    const State& state() const noexcept { return state_; }
    // The highest stake one spot of the group may hold.
    std::int64_t spotLimit(std::size_t group) const;

private:
    platform::xml::Node refreshAnswer() const;
    platform::xml::Node spin(const platform::host::PacketRequest& request);
    std::vector<std::int64_t> readBetArea(const platform::host::PacketRequest& request) const;
    void checkStakes(const std::vector<std::int64_t>& stakes) const;
    void save(const State& next, const std::mt19937_64& engine);
    std::string text(const State& state, const std::mt19937_64& engine) const;
    void open();

    std::shared_ptr<host::Storage> store_;
    Settings settings_;
    State state_;
    std::mt19937_64 engine_;
    // The table as the store holds it, as far as this table knows.
    std::string stored_;
};

}  // namespace sim::roulette
