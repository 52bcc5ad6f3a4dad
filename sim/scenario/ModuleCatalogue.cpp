/*
 * Keeps modules in a map sorted by name and hands out what each entry holds. The getters and make
 * look a name up through find, so an unknown name meets one refusal there, while contains only
 * tests. The standard catalogue is filled through add, so its entries pass the same checks for a
 * factory and an unused name.
 */
#include "sim/scenario/ModuleCatalogue.hpp"

#include <stdexcept>
#include <utility>

#include "sim/catalogue/GameCatalogue.hpp"

namespace sim::scenario {

// The scenario runner starts what the catalogue of games holds.
ModuleCatalogue ModuleCatalogue::standard() {
    ModuleCatalogue modules;
    const auto& games = catalogue::GameCatalogue::standard();
    for (const std::string& name : games.names()) {
        const auto& game = games.find(name);
        modules.add(name, Module{game.module, game.gameFolder, game.state, game.moduleArt});
    }
    return modules;
}

void ModuleCatalogue::add(std::string name, Factory factory) {
    // A bare factory gets empty paths and an unset probe, which the getters then return as they
    // are.
    add(std::move(name), Module{std::move(factory), {}, {}, {}});
}

void ModuleCatalogue::add(std::string name, Module module) {
    if (!module.factory) {
        throw std::invalid_argument("module " + name + " needs a factory");
    }
    // When the name is taken, emplace keeps the old entry and points at it. The message reads the
    // name from there, because the parameter has been moved from.
    const auto [at, added] = modules_.emplace(std::move(name), std::move(module));
    if (!added) {
        throw std::invalid_argument("module " + at->first + " is in the catalogue already");
    }
}

bool ModuleCatalogue::contains(std::string_view name) const {
    return modules_.find(name) != modules_.end();
}

const ModuleCatalogue::Module& ModuleCatalogue::find(std::string_view name) const {
    const auto found = modules_.find(name);
    if (found == modules_.end()) {
        throw std::invalid_argument("no module named " + std::string(name));
    }
    return found->second;
}

std::shared_ptr<platform::host::IDeviceGame> ModuleCatalogue::make(std::string_view name) const {
    return find(name).factory();
}

const std::filesystem::path& ModuleCatalogue::gameFolder(std::string_view name) const {
    return find(name).gameFolder;
}

ModuleCatalogue::StateProbe ModuleCatalogue::state(std::string_view name) const {
    return find(name).state;
}

const std::filesystem::path& ModuleCatalogue::moduleArt(std::string_view name) const {
    return find(name).moduleArt;
}

std::vector<std::string> ModuleCatalogue::names() const {
    std::vector<std::string> names;
    for (const auto& [name, module] : modules_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace sim::scenario
