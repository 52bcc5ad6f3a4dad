/*
 * Turns answer packets into typed records and publishes them. onData() chooses a reader by the
 * verb in the answer's Id element, and the reader fills a local record that is then moved into the
 * shared one. A refresh answer holds everything a result does plus the limits and the last bet, so
 * readRefresh() begins with readResult(). A broken rule ends in refuse(), whose exception leaves
 * onData() before anything is published; an answer with another verb is passed over.
 */
#include "games/roulette/service/ResponseServer.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/framework/Diplomat.hpp"
#include "games/roulette/constants/Constants.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::service {

using constants::Constants;
using framework::Diplomat;
using transportdata::ServiceRefreshData;
using transportdata::ServiceResultData;

namespace {

// The checks below have no return after calling this and rely on it to throw; otherwise they would
// go on with the value just rejected.
[[noreturn]] void refuse(std::string_view verb, const std::string& why) {
    throw std::runtime_error("ERROR: The " + std::string(verb.empty() ? "unnamed" : verb) +
                             " answer is refused: " + why + ".");
}

std::string quoted(std::string_view path, std::string_view attribute, std::string_view text) {
    return std::string(path) + " " + std::string(attribute) + "=\"" + std::string(text) + "\"";
}

// Missing, empty or no number is 0 and a fraction is cut off; what the unsigned 32 bits cannot carry
// is refused rather than wrapped.
std::uint32_t readUnsigned(std::string_view verb, const platform::xml::Node& element, std::string_view path,
                           std::string_view attribute) {
    const std::string_view text = element.attributeOr(attribute, "");
    const double value = platform::lang::toNumber(text);
    if (std::isnan(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    // The cut value is tested, not the original: 4294967295.9 passes as 4294967295 and -0.5 passes
    // as 0, while -1 is refused. Infinity survives the cut and fails the upper bound. Inside these
    // bounds the cast is exact.
    if (whole < 0 || whole > 4294967295.0) {
        refuse(verb, quoted(path, attribute, text) + " is no amount from 0 to 4294967295");
    }
    return static_cast<std::uint32_t>(whole);
}

// Each piece is stored before the search for an end, so the result is never empty: "" gives one
// value, "1,2" gives two and "1,2," gives three. The size checks of the callers count these empty
// pieces too.
std::vector<std::int32_t> readList(std::string_view text) {
    std::vector<std::int32_t> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, and the oversized length is clamped by substr to the
        // rest of the text. After a trailing comma start equals the text's length, which substr
        // accepts.
        values.push_back(platform::lang::textToInt32(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

logic::Stakes readLayout(std::string_view verb, const platform::xml::Node& element, std::string_view path,
                         std::string_view attribute) {
    const std::string_view text = element.attributeOr(attribute, "");
    const std::vector<std::int32_t> values = readList(text);
    // Values beyond the expected count are ignored, but a shorter list would send the iterators
    // below past its end. This holds as long as the sizes in BET_GROUPS add up to no more than
    // SPOT_COUNT.
    if (values.size() < Constants::SPOT_COUNT) {
        refuse(verb, std::string(path) + " " + std::string(attribute) + " holds " + std::to_string(values.size()) +
                         " values, not the " + std::to_string(Constants::SPOT_COUNT) + " of the bet spots");
    }
    logic::Stakes stakes;
    std::size_t next = 0;
    for (std::size_t group = 0; group < Constants::GROUP_COUNT; ++group) {
        const auto spots = static_cast<std::size_t>(Constants::BET_GROUPS[group]);
        // With group sizes 3 and 2, for example, the first group takes values 0 to 2 and the
        // second 3 and 4; next carries the start from one group to the following one.
        stakes[group].assign(values.begin() + static_cast<std::ptrdiff_t>(next),
                             values.begin() + static_cast<std::ptrdiff_t>(next + spots));
        next += spots;
    }
    return stakes;
}

// Fields are written as they are read, so a refusal halfway leaves the record partly filled.
// Callers therefore pass one that nobody else sees yet.
void readResult(std::string_view verb, const platform::xml::Node& response, ServiceResultData& into) {
    const auto financial = response.child("Financial");
    const auto spin = response.child("Spin");
    into.balance = readUnsigned(verb, financial, "Response/Financial", "balance");
    into.winAmount = readUnsigned(verb, financial, "Response/Financial", "winAmt");
    into.winPos = readUnsigned(verb, spin, "Response/Spin", "winPos");
    // Negative text has already been refused by readUnsigned(), so only the upper end needs a
    // test.
    if (into.winPos > static_cast<std::uint32_t>(Constants::HIGHEST_NUMBER)) {
        refuse(verb, "Response/Spin winPos " + std::to_string(into.winPos) + " is no number from 0 to 36");
    }
    into.winBetArea = readLayout(verb, spin, "Response/Spin", "winBetArea");
}

void readRefresh(std::string_view verb, const platform::xml::Node& response, ServiceRefreshData& into) {
    readResult(verb, response, into);
    const auto config = response.child("GameConfig");
    into.minBet = readUnsigned(verb, config, "Response/GameConfig", "minBet");
    into.minInc = readUnsigned(verb, config, "Response/GameConfig", "minInc");
    into.maxBet = readUnsigned(verb, config, "Response/GameConfig", "maxBet");
    const std::string_view groupText = config.attributeOr("maxBetGroup", "");
    const std::vector<std::int32_t> multipliers = readList(groupText);
    // The count must match exactly, unlike in readLayout(), because the copy below goes into a
    // fixed array: more values would overrun it and fewer would leave entries unset. An absent
    // attribute yields a single value and is refused here.
    if (multipliers.size() != Constants::GROUP_COUNT) {
        refuse(verb, quoted("Response/GameConfig", "maxBetGroup", groupText) + " holds " +
                         std::to_string(multipliers.size()) + " multipliers, not one for each of the 9 bet groups");
    }
    std::copy(multipliers.begin(), multipliers.end(), into.maxBetGroup.begin());
    into.lastBet = readLayout(verb, response.child("Financial"), "Response/Financial", "lastBet");
    // Stays true only if every stake of the last bet is 0; a single stake of 5 turns it false for
    // the rest of the loop. The same pass refuses negative stakes, a check that winBetArea does
    // not get.
    into.newUser = true;
    for (const auto& group : into.lastBet) {
        for (const std::int32_t stake : group) {
            if (stake < 0) {
                refuse(verb, "Response/Financial lastBet holds the negative stake " + std::to_string(stake));
            }
            into.newUser = into.newUser && stake == 0;
        }
    }
}

}  // namespace

ResponseServer::ResponseServer() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.service.ResponseServer");
}

void ResponseServer::defineServices() {
    registerService<platform::xml::Node>(SERVICE_ON_DATA);
    registerService<RefreshRecord>(SERVICE_REFRESH);
    registerService<ResultRecord>(SERVICE_SPIN);
    // The class listens to its own service, so a raw answer published under SERVICE_ON_DATA comes
    // back to onData() and leaves again as one of the two typed records.
    Diplomat::subscribe(this, &ResponseServer::onData, PUBLISHER_NAME, SERVICE_ON_DATA, 0);
}

// Each answer is read whole into a fresh record first, so that a refused one leaves the parser's
// records as they were.
void ResponseServer::onData(framework::server::TransportLayer& record) {
    const auto& answer = record.dataAs<platform::xml::Node>();
    // An answer without an Id or verb gives an empty string here, which matches neither branch.
    const std::string verb(answer.child("Id").attributeOr("verb", ""));
    const auto response = answer.child("Response");
    if (verb == Constants::VERB_REFRESH) {
        ServiceRefreshData read;
        readRefresh(verb, response, read);
        *refresh_ = std::move(read);
        // The existing object was assigned to, not replaced, so whoever holds the same pointer
        // sees the new values. The assignment has to come first, or subscribers would be called
        // with the previous answer.
        publish(SERVICE_REFRESH, refresh_);
    } else if (verb == Constants::VERB_SPIN) {
        ServiceResultData read;
        readResult(verb, response, read);
        *result_ = std::move(read);
        // A spin answer updates only this record; the limits and last bet kept from the latest
        // refresh stay unchanged.
        publish(SERVICE_SPIN, result_);
    }
}

}  // namespace brx::corvid::games::roulette::service
