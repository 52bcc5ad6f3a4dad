#include "sim/catalogue/GameCatalogue.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/roulette/chips/ChipController.hpp"
#include "games/roulette/console/ConsoleController.hpp"
#include "games/roulette/felt/FeltController.hpp"
#include "games/roulette/logic/GameState.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/zerowheel.hpp"
#include "platform/display/Stage.hpp"
#include "sim/catalogue/GameSets.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/silverdeal.hpp"

namespace sim::catalogue {

namespace {

// A module brings the compiled classes of the bundle's art packages, which the host's loading makes
// their timelines from, each time it is made: a fresh start forgets them.
template <class Module>
GameEntry::Factory factory() {
    return [] {
        brx::corvid::artpackages::registerArtPackageClasses();
        return std::make_shared<Module>();
    };
}

// What the blackjack's console offers and shows, and whether the host is told the game is busy.
std::string blackjackState() {
    using brx::corvid::games::framework::Diplomat;
    using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;
    if (!Diplomat::isPublisher(ConsoleAgent::PUBLISHER_NAME)) {
        return {};
    }
    const auto console = Diplomat::publisherByName<ConsoleAgent>(ConsoleAgent::PUBLISHER_NAME);
    if (!console->built()) {
        return {};
    }
    const bool busy = brx::corvid::games::framework::CorvidReference::corvid().status().busy();
    return "console: buttons=[" + console->shownButtons() + "] balance=" + console->balanceText() +
           " busy=" + (busy ? "true" : "false");
}

// Whether a player sees the node: on the stage, it and every parent visible.
bool onScreen(const std::shared_ptr<platform::display::DisplayObject>& node) {
    if (!node || !node->stage()) {
        return false;
    }
    for (auto at = node; at; at = at->parent()) {
        if (!at->visible()) {
            return false;
        }
    }
    return true;
}

std::string roundStateName(std::int32_t state) {
    using brx::corvid::games::roulette::logic::GameState;
    constexpr std::array names{
        "START", "SPIN_READY", "SPIN", "WIN", "NEW_ROUND", "REBET", "WIN_ANIMATION_COMPLETE"};
    static_assert(names.size() == GameState::WIN_ANIMATION_COMPLETE_STATE + 1);
    return state >= 0 && static_cast<std::size_t>(state) < names.size()
               ? names[static_cast<std::size_t>(state)]
               : std::to_string(state);
}

// The console's one amount text under the label it shows: the bet while the Bet label shows, else
// the win while the Win label does; "-" for the one not shown.
std::string consoleAmounts(const brx::corvid::games::roulette::console::ConsoleController& console) {
    const std::string amount = console.winText()->text();
    if (console.container()->getChildByName("BetBackground")) {
        return "bet=" + amount + " win=-";
    }
    if (console.container()->getChildByName("WinBackground")) {
        return "bet=- win=" + amount;
    }
    return "bet=- win=-";
}

// The stakes the felt's piles show in minor units, each by its spot's rect (in the group order),
// chips in flight counted where they will land. (Money text would ask the host, into the trace.)
std::string feltStakes(const brx::corvid::games::roulette::chips::ChipController& chips,
                       const brx::corvid::games::roulette::felt::FeltController& felt) {
    std::string stakes;
    if (!chips.feltCanvas()) {
        return stakes;
    }
    const auto& piles = chips.feltCanvas()->chipPileGroup().allChipPiles;
    const auto& rects = felt.feltGrid();
    for (std::size_t group = 0; group < piles.size() && group < rects.size(); ++group) {
        for (std::size_t spot = 0; spot < piles[group].size() && spot < rects[group].size(); ++spot) {
            const std::int64_t value = piles[group][spot] ? piles[group][spot]->enqueuedValue() : 0;
            if (value > 0) {
                stakes +=
                    (stakes.empty() ? "" : " ") + rects[group][spot].name() + "=" + std::to_string(value);
            }
        }
    }
    return stakes;
}

// What the roulette's console and felt show: the round state, the balance, the bet or the win, the
// history newest first, the buttons on screen and the stakes on the felt.
std::string rouletteState() {
    using brx::corvid::games::framework::Diplomat;
    using brx::corvid::games::roulette::chips::ChipController;
    using brx::corvid::games::roulette::console::ConsoleController;
    using brx::corvid::games::roulette::felt::FeltController;
    using brx::corvid::games::roulette::logic::RouletteLogic;
    if (!Diplomat::isPublisher(ConsoleController::PUBLISHER_NAME) ||
        !Diplomat::isPublisher(RouletteLogic::PUBLISHER_NAME)) {
        return {};
    }
    const auto console = Diplomat::publisherByName<ConsoleController>(ConsoleController::PUBLISHER_NAME);
    const auto state = Diplomat::publisherByName<RouletteLogic>(RouletteLogic::PUBLISHER_NAME)->roundState();
    if (!console->container() || !state) {
        return {};
    }
    std::string history;
    for (const auto& label : console->history()->labels()) {
        history += (history.empty() ? "" : " ") + label->text();
    }
    std::string buttons;
    for (const auto& button : {console->spinButton(), console->clearButton(), console->rebetButton()}) {
        if (onScreen(button)) {
            buttons += (buttons.empty() ? "" : " ") + button->name();
        }
    }
    std::string felt;
    if (Diplomat::isPublisher(ChipController::PUBLISHER_NAME) &&
        Diplomat::isPublisher(FeltController::PUBLISHER_NAME)) {
        felt = feltStakes(*Diplomat::publisherByName<ChipController>(ChipController::PUBLISHER_NAME),
                          *Diplomat::publisherByName<FeltController>(FeltController::PUBLISHER_NAME));
    }
    return "roulette: state=" + roundStateName(*state) +
           (onScreen(console->container()) ? "" : " console=hidden") +
           " balance=" + console->balanceText()->text() + " " + consoleAmounts(*console) + " history=[" +
           history + "] buttons=[" + buttons + "] felt=[" + felt + "]";
}

GameCatalogue makeStandard() {
    GameCatalogue catalogue;
    using Blackjack = brx::corvid::tablegames::silverdeal::silverdeal;
    catalogue.add({
        .name = std::string(Blackjack::NAME),
        .module = factory<Blackjack>(),
        .gameFolder = PP_BLACKJACK_GAME_FOLDER,
        .moduleArt = {},
        .gameSetXml = std::string(GameSets::BLACKJACK),
        .state = &blackjackState,
        .newPlayerBalance = 100000,
    });
    using Roulette = brx::corvid::games::roulette::zerowheel;
    catalogue.add({
        .name = std::string(Roulette::NAME),
        .module = factory<Roulette>(),
        .gameFolder = PP_ROULETTE_GAME_FOLDER,
        .moduleArt = std::filesystem::path(PP_ROULETTE_GAME_FOLDER) / "zerowheel.art.xml",
        .gameSetXml = std::string(GameSets::ROULETTE),
        .state = &rouletteState,
        .newPlayerBalance = 100000,
    });
    using Minimal = modules::MinimalGame;
    catalogue.add({
        .name = std::string(Minimal::NAME),
        .module = factory<Minimal>(),
        .gameFolder = {},
        .moduleArt = {},
        .gameSetXml = std::string(GameSets::MINIMAL),
        .state = {},
        .newPlayerBalance = 1050,
    });
    return catalogue;
}

}  // namespace

const GameCatalogue& GameCatalogue::standard() {
    static const GameCatalogue catalogue = makeStandard();
    return catalogue;
}

void GameCatalogue::add(GameEntry entry) {
    if (!entry.module) {
        throw std::invalid_argument("game " + entry.name + " needs a module");
    }
    const std::string name = entry.name;
    if (!entries_.try_emplace(name, std::move(entry)).second) {
        throw std::invalid_argument("game " + name + " is in the catalogue already");
    }
}

bool GameCatalogue::contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

const GameEntry& GameCatalogue::find(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw std::invalid_argument("no game named " + std::string(name));
    }
    return found->second;
}

std::vector<std::string> GameCatalogue::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace sim::catalogue
