#include "sim/catalogue/GameCatalogue.hpp"

#include <stdexcept>
#include <utility>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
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

GameCatalogue makeStandard() {
    GameCatalogue catalogue;
    using Blackjack = brx::corvid::tablegames::silverdeal::silverdeal;
    catalogue.add({
        .name = std::string(Blackjack::NAME),
        .module = factory<Blackjack>(),
        .gameFolder = PP_BLACKJACK_GAME_FOLDER,
        .gameSetXml = std::string(GameSets::BLACKJACK),
        .state = &blackjackState,
        .newPlayerBalance = 100000,
    });
    using Minimal = modules::MinimalGame;
    catalogue.add({
        .name = std::string(Minimal::NAME),
        .module = factory<Minimal>(),
        .gameFolder = {},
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
