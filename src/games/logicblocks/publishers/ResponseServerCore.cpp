/*
 * Splits each server answer, a parsed XML tree, into typed packets and publishes them section by
 * section. Answers come in through the ON_REFRESH service to handleAnswer(), with the helpers at
 * the top doing the attribute reading. Progressive sections refill one shared record, and once
 * that record exists a refresh answer also attaches a handler at the host. From then until
 * dispose(), jackpot broadcasts arrive there as raw bytes, on a path separate from the answers.
 */
#include "games/logicblocks/publishers/ResponseServerCore.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/data/types/Verbs.hpp"
#include "platform/lang/Conversions.hpp"
#include "platform/xml/Document.hpp"
#include "platform/xml/XmlError.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using data::types::FreeGamePacket;
using data::types::FreeGamesPacket;
using data::types::JackpotPacket;
using data::types::JackpotWinsPacket;
using data::types::Verbs;
using framework::CorvidReference;
using framework::Diplomat;
using platform::xml::Node;

namespace {

// The reading rules of the answer's attributes: absent is the empty text.
std::string_view text(const Node& node, std::string_view name) {
    return node.attributeOr(name, "");
}
std::int32_t readInt(const Node& node, std::string_view name) {
    return platform::lang::textToInt32(text(node, name));
}
std::uint32_t readUint(const Node& node, std::string_view name) {
    return platform::lang::textToUint32(text(node, name));
}

// "1,3,5" as ints; the empty text is no lines at all.
std::vector<std::int32_t> readIntList(const Node& node, std::string_view name) {
    std::vector<std::int32_t> items;
    const std::string_view list = text(node, name);
    // Without this return the loop would still push one item for the empty text, turning no lines
    // into one.
    if (list.empty()) {
        return items;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // For "1,3,5" the commas are found at 1 and 3. On the last round comma is npos, and the
        // oversized length makes substr() stop at the end of the text, which yields "5". A
        // trailing comma adds one more item, converted from empty text.
        items.push_back(platform::lang::textToInt32(list.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return items;
        }
        start = comma + 1;
    }
}

FreeGamePacket::Values freeGameValues(const Node& game) {
    FreeGamePacket::Values values;
    values.offerID = readUint(game, "offerId");
    values.instanceID = readUint(game, "instanceId");
    values.sumWinnings = readUint(game, "sumWinnings");
    values.gamesRemaining = readUint(game, "gamesRemaining");
    values.gamesPlayed = readUint(game, "gamesPlayed");
    values.creditType = readUint(game, "creditType");
    values.maxCost = readUint(game, "maxCost");
    values.gamesAwarded = readUint(game, "gamesAwarded");
    values.name1 = text(game, "name1");
    values.name2 = text(game, "name2");
    values.endDate = text(game, "endDate");
    return values;
}

// Refused before any offer is built.
void checkAnswerLines(const std::vector<Node>& games) {
    std::int64_t lines = 0;
    for (const Node& game : games) {
        if (const Node bet = game.child("DefaultBet")) {
            // The clamp keeps a negative count from lowering the total: -50 counts as 0. It serves
            // this sum alone; readFreeGames() passes the count on to addDefaultBet() as sent.
            lines += std::clamp<std::int64_t>(readInt(bet, "lines"), 0, FreeGamePacket::MAX_LINES);
        }
    }
    // The limit itself is accepted: 65536 lines in all pass, 65537 throw.
    if (lines > ResponseServerCore::MAX_ANSWER_LINES) {
        throw std::invalid_argument("The answer's free-game offers have default bets of " + std::to_string(lines) +
                                    " lines in all, more than " +
                                    std::to_string(ResponseServerCore::MAX_ANSWER_LINES));
    }
}

// Each offer is read from its own element and its own default bet, so a gap in one offer cannot
// shift the values of the next. An offer without a default bet keeps none.
std::shared_ptr<FreeGamesPacket> readFreeGames(const Node& section) {
    const std::vector<Node> games = section.child("Games").children("FreeGame");
    checkAnswerLines(games);
    auto packet = std::make_shared<FreeGamesPacket>(games.size());
    if (const Node current = section.child("CurrentGame")) {
        packet->addCurrentGame(readInt(current, "offerId"), readInt(current, "instanceId"),
                               readInt(current, "sumWinnings"), readInt(current, "gamesRemaining"),
                               readInt(current, "gamesPlayed"));
    }
    if (const Node wager = section.child("LastRealWager")) {
        packet->addLastRealWager(readInt(wager, "coins"), readIntList(wager, "lines"),
                                 readInt(wager, "chipSize"), readInt(wager, "sideBet"));
    }
    // The index is both the element's position and the slot in the packet, which was sized to
    // games.size() above, so each slot is filled once.
    for (std::size_t i = 0; i < games.size(); ++i) {
        FreeGamePacket& game = packet->addFreeGame(i, freeGameValues(games[i]));
        if (const Node bet = games[i].child("DefaultBet")) {
            game.addDefaultBet(readInt(bet, "coins"), readInt(bet, "lines"), readInt(bet, "chipSize"),
                               readInt(bet, "sideBet"));
        }
    }
    return packet;
}

// The packet is filled by position. Neighbouring values share a type, so two of them swapped would
// still compile. The amounts are copied into strings of their own and do not depend on the
// document's text.
JackpotPacket readJackpot(const Node& jackpot) {
    const Node view = jackpot.child("View");
    return {readInt(jackpot, "gamePayId"),
            readInt(jackpot, "jackpotNumber"),
            readInt(view, "chipSize"),
            std::string(text(view, "jackpotAmount")),
            std::string(text(view, "jackpotStartAmount")),
            readInt(view, "userCanPlay")};
}

}  // namespace

ResponseServerCore::ResponseServerCore() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.ResponseServerCore");
}

void ResponseServerCore::defineServices() {
    registerService<Document>(SERVICE_ON_REFRESH);
    registerService<Verb>(SERVICE_VERB);
    registerService<Framework>(SERVICE_FRAMEWORK);
    registerService<Player>(SERVICE_PLAYER);
    registerService<FreeGames>(SERVICE_FREEGAMES);
    registerService(SERVICE_REFRESH);
    registerService(SERVICE_COMPLETE);
    registerService<Document>(SERVICE_PACKET);
    registerService<Progressive>(SERVICE_PROGRESSIVE);
    registerService<ProgressiveReset>(SERVICE_PROGRESSIVE_RESET);
    registerService(SERVICE_ADHOC);

    // The publisher listens to its own service: publishing an answer's root element on ON_REFRESH
    // is what sets handleAnswer() going.
    Diplomat::subscribe(this, &ResponseServerCore::onRefresh, PUBLISHER_NAME, SERVICE_ON_REFRESH);
}

void ResponseServerCore::dispose() {
    if (progressiveRegistered_) {
        // Cleared before the host is called, so a second dispose() does not unregister again, even
        // if this call throws.
        progressiveRegistered_ = false;
        try {
            CorvidReference::corvid().server().adHocPackets().unregisterHandler(
                platform::host::AdHocPacketTypes::XmlBroadcast);
        } catch (...) {
            // Disposal goes on whatever the host says.
        }
    }
    try {
        Publisher::dispose();
    } catch (...) {
        // Disposal is silent.
    }
}

void ResponseServerCore::onRefresh(TransportLayer& record) {
    handleAnswer(record.dataAs<Document>());
}

void ResponseServerCore::handleAnswer(const Node& document) {
    // Both root checks come before the first publish, so a refused answer reaches no subscriber of
    // the packet services.
    if (!document) {
        throw std::invalid_argument(toString() + " received an answer without a document");
    }
    if (document.name() != "Packet") {
        throw std::invalid_argument(toString() + " received an answer whose root is <" + std::string(document.name()) +
                                    ">, not <Packet>");
    }
    const Node response = document.child("Response");
    std::string verb;
    // Without an Id element no verb is published, but the sections below are still handled.
    if (const Node id = document.child("Id")) {
        verb = text(id, "verb");
        publish(SERVICE_VERB, Verb(std::make_shared<data::types::IDPacket>(verb)));
        // An answer to this verb stops here: it can update the progressive record, but no player,
        // framework, free-games, PACKET or COMPLETE publication follows it.
        if (verb == Verbs::GETPROGINFO) {
            if (const Node section = response.child("Progressive")) {
                handleProgressive(section);
            }
            return;
        }
    }
    if (const Node player = response.child("Player")) {
        publish(SERVICE_PLAYER,
                Player(std::make_shared<data::types::PlayerPacket>(
                    text(player, "balance"), text(player, "totalWin"), text(player, "userID"),
                    text(player, "transNumber"), text(player, "type"), text(player, "currency"),
                    text(player, "brandId"), text(player, "hasPlayedBefore"))));
    }
    if (const Node framework = response.child("Framework")) {
        publish(SERVICE_FRAMEWORK,
                Framework(std::make_shared<data::types::FrameworkPacket>(text(framework, "state"))));
    }
    // Unlike player and framework, free games are published without a test for their section, so
    // the lookups in readFreeGames() rely on child() and children() accepting an empty node.
    publish(SERVICE_FREEGAMES, readFreeGames(response.child("FreeGames")));
    if (const Node section = response.child("Progressive")) {
        handleProgressive(section);
    }
    if (verb == Verbs::REFRESH) {
        // The progressive section of this same answer has been handled by now, so a record it has
        // just created counts. The record may also stem from an earlier answer, including one that
        // ended at the GETPROGINFO return.
        if (progressive_) {
            registerForBroadcasts();
        }
        syndicate(*this, SERVICE_REFRESH);
    }
    publish(SERVICE_PACKET, document);
    // Not reached when a step above throws. If checkAnswerLines() refuses the offers, for example,
    // any verb, player and framework packets are already out but COMPLETE does not follow.
    syndicate(*this, SERVICE_COMPLETE);
}

// The record keeps its identity for the module's life; its jackpot list follows each section's
// count, so that a section with fewer jackpots leaves no stale or unfilled entries behind.
void ResponseServerCore::handleProgressive(const Node& section) {
    const std::vector<Node> jackpots = section.child("Jackpots").children("Jackpot");
    const std::vector<Node> wins = section.child("Wins").children("Win");
    // minPoll and clientOffset are taken from the first section alone; later sections renew just
    // the two lists. Both lists get their new size before the loops fill them by index: going from
    // 4 jackpots to 2, the list is renewed for 2 and then slots 0 and 1 are set.
    if (!progressive_) {
        progressive_ = std::make_shared<data::types::ProgressivePacket>(
            text(section, "minPoll"), text(section, "clientOffset"), jackpots.size(), wins.size());
    } else {
        progressive_->renewJackpots(jackpots.size());
        progressive_->setJackpotsWins(JackpotWinsPacket(wins.size()));
    }
    for (std::size_t i = 0; i < jackpots.size(); ++i) {
        progressive_->jackpots().addJackpot(i, readJackpot(jackpots[i]));
    }
    for (std::size_t i = 0; i < wins.size(); ++i) {
        const Node& win = wins[i];
        // userCanPlay is a flag here, true for exactly the text "1", while readJackpot() keeps the
        // attribute of that name as a number.
        progressive_->jackpotsWins().addWin(i, readInt(win, "gamePayId"), readInt(win, "jackpotNumber"),
                                            std::string(text(win, "jackpotAmount")),
                                            text(win, "userCanPlay") == "1");
    }
    // The payload is the shared record itself, not a copy, so a subscriber that keeps the pointer
    // sees its contents change with the next section.
    publish(SERVICE_PROGRESSIVE, progressive_);
}

// Every refresh answer with a known record comes through here, and the flag keeps the handler from
// being registered twice. It is set after the host call, so a registration that throws is tried
// again at the next refresh. The handler holds a bare pointer to this object, which is why
// dispose() has to take it off.
void ResponseServerCore::registerForBroadcasts() {
    if (progressiveRegistered_) {
        return;
    }
    CorvidReference::corvid().server().adHocPackets().registerHandler(
        platform::host::AdHocPacketTypes::XmlBroadcast,
        [this](std::span<const std::byte> bytes) { onBroadcast(bytes); });
    progressiveRegistered_ = true;
}

void ResponseServerCore::onBroadcast(std::span<const std::byte> bytes) {
    Node root;
    try {
        // The Document is a temporary that ends with this statement, so the code relies on the
        // root node staying usable without it.
        root = platform::xml::Document::parseBytes(bytes).root();
    } catch (const platform::xml::XmlError& error) {
        // Rethrown as the same type with the publisher named in front, so a caller that catches
        // XmlError still does.
        throw platform::xml::XmlError(toString() +
                                      " received a malformed jackpot broadcast: " + error.what());
    }
    // The steps down are not tested one by one and again rely on child() accepting an empty node.
    // The winner goes out as a packet of its own; progressive_ is left unchanged. The amount is
    // read as a number here, whereas handleProgressive() keeps amounts as text.
    const Node winner = root.child("Response")
                            .child("Progressive")
                            .child("AnotherWinnersJackpots")
                            .child("AnotherWinnersJackpot");
    publish(SERVICE_PROGRESSIVE_RESET, ProgressiveReset(std::make_shared<data::types::ProgressiveResetPacket>(
                                           readInt(winner, "gamePayId"), readInt(winner, "jackpotAmount"),
                                           readInt(winner, "jackpotNumber"))));
}

}  // namespace brx::corvid::games::logicblocks::publishers
