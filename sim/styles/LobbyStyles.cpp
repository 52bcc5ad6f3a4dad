/*
 * Applies two style modules to a style manager in a fixed order and withdraws them in reverse.
 * `open` closes what was applied before; `apply` then makes each module, checks its sandbox and
 * hands it the manager. A module is stored only after it has taken the manager, and `close`
 * unloads just the stored ones.
 */
#include "sim/styles/LobbyStyles.hpp"

#include <stdexcept>
#include <utility>

namespace sim::styles {

LobbyStyles::LobbyStyles(Package baseTheme, Package brandLayer, std::string lobbyDomain)
    : baseTheme_{std::move(baseTheme), nullptr},
      brandLayer_{std::move(brandLayer), nullptr},
      lobbyDomain_(std::move(lobbyDomain)) {
    // Checked once here, because `apply` dereferences both without asking.
    for (const auto* package : {&baseTheme_.package, &brandLayer_.package}) {
        if (!package->factory || !package->sandbox) {
            throw std::invalid_argument("a style package needs its factory and its sandbox");
        }
    }
}

LobbyStyles::~LobbyStyles() {
    close();
}

void LobbyStyles::apply(Applied& applied, const char* name,
                        const std::shared_ptr<platform::ui::styles::IStyleManager>& manager) {
    // Making the instance initialises the class, which grants its loader; calls wait for the grant.
    auto module = applied.package.factory->create(*applied.package.sandbox);
    if (!applied.package.sandbox->allows(lobbyDomain_)) {
        throw std::runtime_error(std::string("the ") + name + " does not let " + lobbyDomain_ +
                                 " call into it");
    }
    module->setStyleDeclarations(manager);
    applied.module = std::move(module);
}

void LobbyStyles::open(std::shared_ptr<platform::ui::styles::IStyleManager> manager) {
    close();
    apply(baseTheme_, "base theme", manager);
    apply(brandLayer_, "brand layer", manager);
}

void LobbyStyles::close() {
    // The null test lets `open` and the destructor call this whether or not anything is applied.
    for (auto* applied : {&brandLayer_, &baseTheme_}) {
        if (applied->module) {
            applied->module->unload();
            applied->module.reset();
        }
    }
}

}  // namespace sim::styles
