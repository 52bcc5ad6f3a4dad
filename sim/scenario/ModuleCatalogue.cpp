#include "sim/scenario/ModuleCatalogue.hpp"

#include <stdexcept>
#include <utility>

#include "artpackages/ArtPackageClasses.hpp"
#include "sim/modules/MinimalGame.hpp"

namespace sim::scenario {

ModuleCatalogue ModuleCatalogue::standard() {
    ModuleCatalogue catalogue;
    // A module brings the compiled classes of the bundle's art packages, which the host's loading
    // makes their timelines from, each time it is made: a fresh start forgets them.
    catalogue.add(std::string(modules::MinimalGame::NAME), [] {
        brx::corvid::artpackages::registerArtPackageClasses();
        return std::make_shared<modules::MinimalGame>();
    });
    return catalogue;
}

void ModuleCatalogue::add(std::string name, Factory factory) {
    if (!factory) {
        throw std::invalid_argument("module " + name + " needs a factory");
    }
    const auto [at, added] = factories_.emplace(std::move(name), std::move(factory));
    if (!added) {
        throw std::invalid_argument("module " + at->first + " is in the catalogue already");
    }
}

bool ModuleCatalogue::contains(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::shared_ptr<platform::host::IDeviceGame> ModuleCatalogue::make(std::string_view name) const {
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        throw std::invalid_argument("no module named " + std::string(name));
    }
    return found->second();
}

std::vector<std::string> ModuleCatalogue::names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace sim::scenario
