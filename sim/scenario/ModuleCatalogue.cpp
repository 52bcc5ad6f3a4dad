/*
 * Maps module names to factories, with an optional folder and state probe for each. standard()
 * fills a catalogue with the known modules, and the lookups by name go through find(), which
 * throws for an unknown one. Registering a module does not create it; the factory runs when make()
 * is called.
 */
#include "sim/scenario/ModuleCatalogue.hpp"

#include <stdexcept>
#include <utility>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "sim/modules/MinimalGame.hpp"
#include "tablegames/silverdeal/agents/ConsoleAgent.hpp"
#include "tablegames/silverdeal/silverdeal.hpp"

namespace sim::scenario {

namespace {

// What the blackjack's console offers and shows, and whether the host is told the game is busy.
std::string blackjackState() {
    using brx::corvid::games::framework::Diplomat;
    using brx::corvid::tablegames::silverdeal::agents::ConsoleAgent;
    // The probe takes no module and looks the console up by its publisher name, so it must cope
    // with being asked before there is one. Until the console is published and built it returns an
    // empty line, which stands for nothing to show.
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

}  // namespace

ModuleCatalogue ModuleCatalogue::standard() {
    ModuleCatalogue catalogue;
    // A module brings the compiled classes of the bundle's art packages, which the host's loading
    // makes their timelines from, each time it is made: a fresh start forgets them.
    catalogue.add(std::string(modules::MinimalGame::NAME), [] {
        brx::corvid::artpackages::registerArtPackageClasses();
        return std::make_shared<modules::MinimalGame>();
    });
    using Blackjack = brx::corvid::tablegames::silverdeal::silverdeal;
    // Uses the Module overload because blackjack has a folder and a probe; the minimal game above
    // gives only a factory.
    catalogue.add(std::string(Blackjack::NAME),
                  Module{[] {
                             brx::corvid::artpackages::registerArtPackageClasses();
                             return std::make_shared<Blackjack>();
                         },
                         PP_BLACKJACK_GAME_FOLDER, &blackjackState});
    return catalogue;
}

void ModuleCatalogue::add(std::string name, Factory factory) {
    add(std::move(name), Module{std::move(factory), {}, {}});
}

void ModuleCatalogue::add(std::string name, Module module) {
    // Checked on entry because an empty std::function would otherwise throw only when make() calls
    // it, far from the mistake.
    if (!module.factory) {
        throw std::invalid_argument("module " + name + " needs a factory");
    }
    // On a duplicate, emplace leaves the first entry in place and returns its position. The
    // message takes the name from there because the parameter may have been moved from.
    const auto [at, added] = modules_.emplace(std::move(name), std::move(module));
    if (!added) {
        throw std::invalid_argument("module " + at->first + " is in the catalogue already");
    }
}

bool ModuleCatalogue::contains(std::string_view name) const {
    return modules_.find(name) != modules_.end();
}

// The map compares with std::less<>, so a string_view is looked up without building a string. The
// reference points into the map: adding other modules leaves it valid, but it must not outlive the
// catalogue.
const ModuleCatalogue::Module& ModuleCatalogue::find(std::string_view name) const {
    const auto found = modules_.find(name);
    if (found == modules_.end()) {
        throw std::invalid_argument("no module named " + std::string(name));
    }
    return found->second;
}

std::shared_ptr<platform::host::IDeviceGame> ModuleCatalogue::make(std::string_view name) const {
    // Runs the factory on each call and keeps no copy of the result, so the caller's pointer is
    // not shared with the catalogue.
    return find(name).factory();
}

const std::filesystem::path& ModuleCatalogue::gameFolder(std::string_view name) const {
    return find(name).gameFolder;
}

ModuleCatalogue::StateProbe ModuleCatalogue::state(std::string_view name) const {
    return find(name).state;
}

std::vector<std::string> ModuleCatalogue::names() const {
    std::vector<std::string> names;
    // The map iterates in key order, which compares characters by value, so capitals come before
    // small letters.
    for (const auto& [name, module] : modules_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace sim::scenario
