/*
 * Serves one roulette table whose balance, last result and random engine are kept as a text record
 * in a store. Construction checks the settings, then reads the record or creates it. A spin parses
 * the stakes, checks them against the limits and the balance, draws a pocket on a copy of the
 * engine, works out the returns and saves; only then do the members change and the answer get
 * written from them. Stakes, returns and board spots share the wire position as their index. A
 * refused request throws and leaves the table as it was.
 */
#include "sim/roulette/RouletteTableServer.hpp"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/xml/Document.hpp"
#include "sim/host/UnbiasedDraw.hpp"
#include "sim/roulette/Board.hpp"

namespace sim::roulette {

namespace {

constexpr std::string_view FORMAT = "roulette-table 1";

// Being noreturn, it can end a function that has to return a value, as in answer.
[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error("the roulette table refuses the request: " + why);
}

std::string joined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (const std::int64_t value : values) {
        // The comma depends on the text so far being empty, which holds only before the first
        // value, as every number prints at least one digit.
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// A plain decimal integer from 0 to `max`: digits only, no sign, no fraction, no exponent.
std::optional<std::int64_t> plainNumber(std::string_view text, std::int64_t max) {
    // Leading zeros pass, so "007" reads as 7. The limit is tested after each digit, so with the
    // bounds used here, at most 4294967295, the value stays far below the 64-bit range.
    if (text.empty() || text.size() > 19 || !std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
        if (value > max) {
            return std::nullopt;
        }
    }
    return value;
}

// Empty pieces are kept: "1,,2" gives three and an empty text gives one, which plainNumber then
// refuses. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // On the last piece comma is npos, so the length is huge and substr cuts it at the end of
        // the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// The group of a wire position.
std::size_t groupOf(std::size_t position) {
    // Takes off whole groups until the rest fits: position 50 becomes 44, 38 and then 1, which
    // lies in group 3, the splits. The position must be below 157, or the walk would leave the
    // array.
    std::size_t group = 0;
    while (position >= protocol::GROUP_SPOTS[group]) {
        position -= protocol::GROUP_SPOTS[group];
        ++group;
    }
    return group;
}

// Reads a saved list and insists on one value for each spot, so that the result can be indexed by
// wire position.
std::vector<std::int64_t> amounts(std::string_view text, std::string_view name, std::int64_t max) {
    std::vector<std::int64_t> values;
    for (const std::string_view piece : pieces(text)) {
        const auto value = plainNumber(piece, max);
        if (!value) {
            throw std::runtime_error("the saved roulette table's " + std::string(name) + " holds \"" +
                                     std::string(piece) + "\"");
        }
        values.push_back(*value);
    }
    if (values.size() != protocol::SPOTS) {
        throw std::runtime_error("the saved roulette table's " + std::string(name) + " holds " +
                                 std::to_string(values.size()) + " values, not 157");
    }
    return values;
}

}  // namespace

RouletteTableServer::RouletteTableServer(std::shared_ptr<host::Storage> store, Settings settings)
    : store_(std::move(store)), settings_(std::move(settings)) {
    if (!store_) {
        throw std::invalid_argument("the roulette table needs a store of its own");
    }
    if (settings_.minBet == 0 || settings_.minBet > settings_.maxBet) {
        throw std::invalid_argument("the roulette table's minBet must lie from 1 to maxBet");
    }
    for (std::size_t group = 0; group < settings_.maxBetGroup.size(); ++group) {
        // Bounding each group's limit by STAKE_MAX keeps the highest permitted stake one that a
        // request can carry.
        if (settings_.maxBetGroup[group] < 1 || spotLimit(group) > protocol::STAKE_MAX) {
            throw std::invalid_argument("the roulette table's multiplier " + std::to_string(settings_.maxBetGroup[group]) +
                                        " of group " + std::to_string(group) + " gives no limit from 1 to " +
                                        std::to_string(protocol::STAKE_MAX));
        }
    }
    if (settings_.startingBalance < 0 || settings_.startingBalance > protocol::AMOUNT_MAX) {
        throw std::invalid_argument("the roulette table's starting balance must lie from 0 to 4294967295");
    }
    // Comes last because a new table is written from the settings checked above.
    open();
}

std::int64_t RouletteTableServer::spotLimit(std::size_t group) const {
    // Widened to 64 bits before multiplying, so the product does not wrap before the constructor
    // compares it with STAKE_MAX.
    return std::int64_t{settings_.maxBetGroup.at(group)} * settings_.maxBet;
}

void RouletteTableServer::open() {
    // The text is kept exactly as loaded, because save hands it to the store as the record it
    // expects to replace.
    stored_ = store_->loadData(settings_.bucket, settings_.key);
    // An empty record means a new table. It is saved at once with its engine, so a later start
    // continues the same random sequence instead of seeding again.
    if (stored_.empty()) {
        engine_.seed(settings_.seed.value_or(std::random_device{}()));
        State fresh;
        fresh.balance = settings_.startingBalance;
        save(fresh, engine_);
        return;
    }
    std::istringstream in(stored_);
    std::string line;
    std::getline(in, line);
    if (line != FORMAT) {
        throw std::runtime_error("the saved roulette table does not begin with \"" + std::string(FORMAT) + "\"");
    }
    State read;
    std::string engine;
    std::string key;
    // Entries may come in any order, each a key and the rest of its line. The blank between them
    // is skipped first, because plainNumber accepts nothing but digits.
    while (in >> key) {
        std::string value;
        in >> std::ws;
        std::getline(in, value);
        if (key == "balance") {
            // -1 marks a value that could not be read; no valid amount or pocket is negative, so
            // one test after the loop catches all three entries.
            read.balance = plainNumber(value, protocol::AMOUNT_MAX).value_or(-1);
        } else if (key == "winAmt") {
            read.winAmt = plainNumber(value, protocol::AMOUNT_MAX).value_or(-1);
        } else if (key == "winPos") {
            read.winPos = static_cast<std::int32_t>(plainNumber(value, protocol::POCKETS - 1).value_or(-1));
        } else if (key == "lastBet") {
            read.lastBet = amounts(value, key, protocol::STAKE_MAX);
        } else if (key == "winBetArea") {
            read.winBetArea = amounts(value, key, protocol::AMOUNT_MAX);
        } else if (key == "engine") {
            engine = value;
        } else {
            throw std::runtime_error("the saved roulette table holds the unknown entry \"" + key + "\"");
        }
    }
    if (read.balance < 0 || read.winAmt < 0 || read.winPos < 0) {
        throw std::runtime_error("the saved roulette table's balance, winAmt or winPos is out of range");
    }
    // The returns must be those of the stakes on the pocket saved.
    const std::vector<std::int64_t> paid = returns(read.lastBet, read.winPos);
    if (paid != read.winBetArea || std::accumulate(paid.begin(), paid.end(), std::int64_t{0}) != read.winAmt) {
        throw std::runtime_error("the saved roulette table's returns do not follow from its last bet");
    }
    std::istringstream engineText(engine);
    // The standard text form of the engine is a row of numbers separated by spaces, so it fits on
    // one line and restores the exact place in the sequence.
    engineText >> engine_;
    if (engine.empty() || engineText.fail()) {
        throw std::runtime_error("the saved roulette table's engine cannot be read");
    }
    // Assigned only after every check has passed, so state_ never holds a half-read record.
    state_ = std::move(read);
}

// Every spot covering the pocket pays, the rest stay at 0. The amount includes the stake itself.
std::vector<std::int64_t> RouletteTableServer::returns(const std::vector<std::int64_t>& stakes, std::int32_t pocket) {
    const Board& board = Board::standard();
    std::vector<std::int64_t> paid(protocol::SPOTS, 0);
    for (std::size_t position = 0; position < protocol::SPOTS; ++position) {
        const auto& pockets = board.spot(position);
        if (std::find(pockets.begin(), pockets.end(), pocket) != pockets.end()) {
            // 36 times the stake, shared over the pockets covered: 10 on a single number returns
            // 360, on a split 180, on red 20. The board's spots cover 1, 2, 3, 4, 6, 12 or 18
            // pockets, all divisors of 36, so nothing is lost in the division.
            paid[position] = stakes.at(position) * (protocol::POCKETS - 1) / static_cast<std::int64_t>(pockets.size());
        }
    }
    return paid;
}

platform::xml::Node RouletteTableServer::answer(const platform::host::PacketRequest& request) {
    if (request.verb == protocol::REFRESH) {
        return refreshAnswer();
    }
    if (request.verb == protocol::SPIN) {
        return spin(request);
    }
    refuse("it knows no verb \"" + request.verb + "\"");
}

// Reports the last saved result together with the limits and changes nothing, so a client can ask
// again at any time. The text holds only numbers and fixed names, so it needs no XML escaping.
platform::xml::Node RouletteTableServer::refreshAnswer() const {
    std::string groups;
    for (const std::int32_t multiplier : settings_.maxBetGroup) {
        groups += (groups.empty() ? "" : ",") + std::to_string(multiplier);
    }
    const std::string text =
        "<Packet><Id verb=\"Refresh\"/><Response><Financial balance=\"" + std::to_string(state_.balance) +
        "\" winAmt=\"" + std::to_string(state_.winAmt) + "\" lastBet=\"" + joined(state_.lastBet) +
        "\"/><Spin winPos=\"" + std::to_string(state_.winPos) + "\" winBetArea=\"" + joined(state_.winBetArea) +
        "\"/><GameConfig minBet=\"" + std::to_string(settings_.minBet) + "\" minInc=\"" +
        std::to_string(settings_.minInc) + "\" maxBet=\"" + std::to_string(settings_.maxBet) + "\" maxBetGroup=\"" +
        groups + "\"/></Response></Packet>";
    return platform::xml::Document::parse(text).root();
}

std::vector<std::int64_t> RouletteTableServer::readBetArea(const platform::host::PacketRequest& request) const {
    const auto spin = request.body.child("Spin");
    const auto betArea = spin.attribute("betArea");
    if (request.body.name() != "Request" || !betArea) {
        refuse("a Spin needs <Request><Spin betArea=\"...\"/></Request>");
    }
    std::vector<std::int64_t> stakes;
    for (const std::string_view piece : pieces(*betArea)) {
        const auto stake = plainNumber(piece, protocol::STAKE_MAX);
        if (!stake) {
            refuse("betArea holds \"" + std::string(piece) + "\", which is no stake from 0 to " +
                   std::to_string(protocol::STAKE_MAX));
        }
        stakes.push_back(*stake);
    }
    // The count is checked here so that checkStakes and returns can use an index as a wire
    // position.
    if (stakes.size() != protocol::SPOTS) {
        refuse("betArea holds " + std::to_string(stakes.size()) + " stakes, not 157");
    }
    return stakes;
}

// Runs before the draw, so a refused spin uses up no random number and its refusal cannot depend
// on the result.
void RouletteTableServer::checkStakes(const std::vector<std::int64_t>& stakes) const {
    for (std::size_t position = 0; position < stakes.size(); ++position) {
        const std::int64_t stake = stakes[position];
        const std::int64_t limit = spotLimit(groupOf(position));
        // Zero means no bet on the spot and is exempt from the minimum. The message counts
        // positions from 1, the code from 0.
        if (stake != 0 && (stake < settings_.minBet || stake > limit)) {
            refuse("the stake " + std::to_string(stake) + " at betArea position " + std::to_string(position + 1) +
                   " lies outside " + std::to_string(settings_.minBet) + " to " + std::to_string(limit));
        }
    }
    const std::int64_t total = std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0});
    if (total == 0) {
        refuse("a Spin without a stake");
    }
    if (total > state_.balance) {
        refuse("the stakes " + std::to_string(total) + " are above the balance " + std::to_string(state_.balance));
    }
    // Tries all 37 pockets for the largest return, so whichever is drawn, the new balance fits in
    // an answer. With a balance of 1000, 10 on red and 10 on number 1, the best pocket is 1: it
    // returns 20 + 360 = 380 and would leave 1360.
    std::int64_t best = 0;
    for (std::int32_t pocket = 0; pocket < protocol::POCKETS; ++pocket) {
        const auto paid = returns(stakes, pocket);
        best = std::max(best, std::accumulate(paid.begin(), paid.end(), std::int64_t{0}));
    }
    if (state_.balance - total + best > protocol::AMOUNT_MAX) {
        refuse("the stakes could return " + std::to_string(best) + ", which would take the balance past " +
               std::to_string(protocol::AMOUNT_MAX));
    }
}

platform::xml::Node RouletteTableServer::spin(const platform::host::PacketRequest& request) {
    const std::vector<std::int64_t> stakes = readBetArea(request);
    checkStakes(stakes);
    // Engine and state are advanced as copies. If the save fails, the members keep their old
    // values, and the draw is not consumed.
    std::mt19937_64 engine = engine_;
    State next = state_;
    next.winPos = static_cast<std::int32_t>(host::unbiasedBelow(engine, protocol::POCKETS));
    next.lastBet = stakes;
    next.winBetArea = returns(stakes, next.winPos);
    next.winAmt = std::accumulate(next.winBetArea.begin(), next.winBetArea.end(), std::int64_t{0});
    // The stakes leave the balance and the returns come in: 10 on red from 1000 gives 1010 on a
    // win and 990 on a loss.
    next.balance = state_.balance - std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0}) + next.winAmt;
    save(next, engine);
    // Built from state_, which save has just replaced, so this must stay after the save; before
    // it, the answer would report the previous spin.
    const std::string text = "<Packet><Id verb=\"Spin\"/><Response><Financial balance=\"" +
                             std::to_string(state_.balance) + "\" winAmt=\"" + std::to_string(state_.winAmt) +
                             "\"/><Spin winPos=\"" + std::to_string(state_.winPos) + "\" winBetArea=\"" +
                             joined(state_.winBetArea) + "\"/></Response></Packet>";
    return platform::xml::Document::parse(text).root();
}

// Writes the keys that open reads. A new entry has to be added in both places, since open refuses
// a key it does not know.
std::string RouletteTableServer::text(const State& state, const std::mt19937_64& engine) const {
    std::ostringstream out;
    out << FORMAT << "\nbalance " << state.balance << "\nwinAmt " << state.winAmt << "\nwinPos " << state.winPos
        << "\nlastBet " << joined(state.lastBet) << "\nwinBetArea " << joined(state.winBetArea) << "\nengine "
        << engine << "\n";
    return out.str();
}

// The table changes only once its store holds the change, and never over a table it did not read.
void RouletteTableServer::save(const State& next, const std::mt19937_64& engine) {
    std::string written = text(next, engine);
    // The store is given the text last read or written along with the new one, and a false result
    // is a refusal. For a new table the expected text is empty.
    if (!store_->replaceData(settings_.bucket, settings_.key, stored_, written)) {
        refuse("its store holds another table than the one it read, so the spin is not saved");
    }
    // Text, state and engine move on together, so the next save expects the record that was just
    // written.
    stored_ = std::move(written);
    state_ = next;
    engine_ = engine;
}

}  // namespace sim::roulette
