/*
 * Plays roulette through the table's own screen and checks after each action that it took effect.
 * play() drives the rounds; bet(), clear() and spin() act through the taps and holds of StageDemo,
 * then compare the stake or watch the wheel and chips controllers, and throw when the table did
 * not follow. The controllers are looked up by publisher name at each use, so nothing is held from
 * before the game has set them up. Time is the game's own frames, so each wait is a limit on
 * frames run.
 */
#include "sim/player/RouletteDemo.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "games/roulette/wheel/WheelController.hpp"
#include "platform/display/TextField.hpp"
#include "sim/roulette/RouletteTableServer.hpp"

namespace sim::player {

namespace {

using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::StageReference;
using brx::corvid::games::roulette::chips::ChipController;
using brx::corvid::games::roulette::felt::FeltController;
using brx::corvid::games::roulette::logic::RouletteLogic;
using brx::corvid::games::roulette::multitouch::GestureSprite;
using brx::corvid::games::roulette::wheel::WheelController;

// A spin's fade in, two waiting loops, the run into the pocket and the settle take about 14 s; the
// wheel's fade out and the win marker 6 s more.
constexpr double SPIN_MS = 30'000;

// Asks whether the name is registered before fetching, so callers get null for a controller that
// is not there yet and can decide for themselves what that means.
template <class T>
std::shared_ptr<T> publisher(std::string_view name) {
    return Diplomat::isPublisher(name) ? Diplomat::publisherByName<T>(name) : nullptr;
}

// Formats minor units with two decimals. The sign is taken off first, so that division and
// remainder work on a positive number: 1234 gives "12.34", and -5 gives "-0.05", where the single
// digit is padded with a zero.
std::string cents(std::int64_t amount) {
    const std::string sign = amount < 0 ? "-" : "";
    const std::int64_t whole = amount < 0 ? -amount : amount;
    const std::string fraction = std::to_string(whole % 100);
    return sign + std::to_string(whole / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
}

}  // namespace

std::optional<platform::display::Rectangle> RouletteDemo::spotBounds(std::string_view id) {
    const auto felt = publisher<FeltController>(FeltController::PUBLISHER_NAME);
    const auto layer =
        std::dynamic_pointer_cast<GestureSprite>(StageReference::getLevel(FeltController::FELT_LAYER));
    // Without the felt's controller, its layer or the layer's content there is no layout to search
    // or no space to map it from.
    if (!felt || !layer || !layer->content()) {
        return std::nullopt;
    }
    for (const auto& group : felt->feltGrid()) {
        for (const auto& spot : group) {
            if (spot.name() == id) {
                // The felt's pixels are twice its design units.
                const auto& rect = spot.rect;
                const auto& content = *layer->content();
                // Both corners are mapped through the content, so any scroll or zoom of the layer
                // is included and the size follows from their difference. A rect with left 10 and
                // width 30 spans 20 to 80 in the content before mapping.
                const auto topLeft = content.localToGlobal({2 * rect.left, 2 * rect.top});
                const auto bottomRight =
                    content.localToGlobal({2 * (rect.left + rect.width), 2 * (rect.top + rect.height)});
                return platform::display::Rectangle{topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                                    bottomRight.y - topLeft.y};
            }
        }
    }
    return std::nullopt;
}

std::optional<platform::display::Point> RouletteDemo::spotPoint(std::string_view id) {
    const auto bounds = spotBounds(id);
    if (!bounds) {
        return std::nullopt;
    }
    return platform::display::Point{bounds->x + bounds->width / 2, bounds->y + bounds->height / 2};
}

std::int64_t RouletteDemo::staked() {
    const auto logic = publisher<RouletteLogic>(RouletteLogic::PUBLISHER_NAME);
    // A missing logic or bet book counts as no stake, so callers can compare before and after
    // without a special case.
    return logic && logic->betBook() ? logic->betBook()->totalBet().minorUnits() : 0;
}

std::string RouletteDemo::shownBalance() {
    const auto balance =
        std::dynamic_pointer_cast<platform::display::TextField>(findShown(player().stage(), BALANCE));
    // The fallback text goes into log and error messages, so a balance that is hidden or is not a
    // text field does not stop the demo.
    return balance ? balance->text() : std::string("no balance");
}

void RouletteDemo::play(int rounds) {
    // Gives the table time to come up, so that the tutorial, if there is one, is on the stage
    // before it is looked for.
    runOut();
    if (shown(TUTORIAL_CLOSE)) {
        tap(TUTORIAL_CLOSE, "tutorial closed");
    }
    for (int round = 0; round < rounds; ++round) {
        // The spots repeat after the last: with four of them, rounds 0 to 3 take each once and
        // round 4 starts over at the first.
        const std::string_view spot = SPOTS[static_cast<std::size_t>(round) % SPOTS.size()];
        bet(spot, "bet");
        clear(spot);
        // The second bet is the one that is spun, as clear() has just taken the first away.
        bet(spot, "bet again");
        spin(round + 1);
        tap(REBET, "rebet");
    }
}

platform::display::Point RouletteDemo::spotAt(std::string_view spot) {
    // Looked up again for each press, since the felt may have moved since the last one.
    const auto at = spotPoint(spot);
    if (!at) {
        throw std::runtime_error("the felt shows no spot " + std::string(spot));
    }
    return *at;
}

void RouletteDemo::bet(std::string_view spot, std::string_view step) {
    // Compares with the stake just before the tap and not with zero, so chips already on the felt
    // do not hide a refused bet.
    const std::int64_t before = staked();
    tapAt(spotAt(spot), step);
    if (staked() <= before) {
        throw std::runtime_error("the table took no bet on " + std::string(spot));
    }
}

void RouletteDemo::clear(std::string_view spot) {
    const std::int64_t before = staked();
    holdAt(spotAt(spot), HOLD_MS, "clear");
    // The stake has to fall, though not to zero, as other spots may still hold chips.
    if (staked() >= before) {
        throw std::runtime_error("a held press left the bet on " + std::string(spot));
    }
}

void RouletteDemo::spin(int round) {
    const auto wheel = publisher<WheelController>(WheelController::PUBLISHER_NAME);
    const auto chips = publisher<ChipController>(ChipController::PUBLISHER_NAME);
    const auto logic = publisher<RouletteLogic>(RouletteLogic::PUBLISHER_NAME);
    if (!wheel || !chips || !logic) {
        throw std::runtime_error("the roulette has no wheel to spin");
    }
    // Read before Spin is tapped, so the error below reports the stake the spin was asked for
    // with.
    const std::int64_t stake = staked();
    tap(SPIN, "spin");
    // A spin the round logic refuses (a stake the balance does not cover) never starts.
    if (!logic->spinInPlay()) {
        throw std::runtime_error("spin " + std::to_string(round) + " did not start: the console shows " +
                                 shownBalance() + " against a stake of " + cents(stake));
    }
    // Landed: the ball in its pocket and the dauber laid on the number of the wheel's felt.
    const auto& dauber = wheel->dauber();
    // The order matters: the dauber's alpha counts only once it is on a stage. SPIN_MS limits this
    // wait and each of the two below separately, not the spin as a whole.
    if (!runUntil([&] { return wheel->pathComplete() && dauber->stage() && dauber->alpha() >= 1; }, SPIN_MS)) {
        throw std::runtime_error("the ball of spin " + std::to_string(round) + " did not land");
    }
    // Told while the wheel is still up, so a watch that takes screenshots catches the ball in its
    // pocket.
    told("ball landed");
    // Settled: the wheel gone, the win marker laid on the number at full strength.
    const auto& marker = chips->dauber();
    // The chips' marker is a different one from the wheel's dauber above, and may be null, which
    // counts as not settled yet.
    if (!runUntil([&] { return marker && marker->stage() && marker->alpha() >= 1; }, SPIN_MS)) {
        throw std::runtime_error("spin " + std::to_string(round) + " did not settle");
    }
    // The cast gives null for any other kind of table, whose winning position and balance could
    // not be read for the log.
    const auto* table = dynamic_cast<roulette::RouletteTableServer*>(&player().table());
    if (table == nullptr) {
        throw std::runtime_error("the roulette demo plays against the roulette table only");
    }
    log().info("spin {0}: the ball landed on {1}; the table holds {2}, the console shows {3}",
               {std::to_string(round), std::to_string(table->state().winPos), cents(table->state().balance),
                shownBalance()});
    told("settled");
    // Waits for Rebet as well as for the end of the spin, because play() taps it next and tap()
    // throws when it is not shown.
    if (!runUntil([&] { return !logic->spinInPlay() && shown(REBET); }, SPIN_MS)) {
        throw std::runtime_error("the round of spin " + std::to_string(round) + " did not end");
    }
}

}  // namespace sim::player
