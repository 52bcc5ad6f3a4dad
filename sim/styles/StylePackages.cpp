/*
 * Reads two style modules from the application folder, loads them through separate loaders and
 * hands out each one's factory together with a sandbox. load() clears earlier state, then start()
 * reads and launches one package at a time; the COMPLETE event leads to completed(), which fills
 * that package's slot and, once both slots are filled, fires the caller's callback. Loaders,
 * packages and connections last until unload(), which load() and the destructor also run.
 */
#include "sim/styles/StylePackages.hpp"

#include <stdexcept>
#include <utility>

#include "platform/system/CodeDomain.hpp"
#include "platform/system/ConfinedFolder.hpp"
#include "platform/system/Folders.hpp"

namespace sim::styles {

namespace {
using platform::ui::styles::IStyleModuleFactory;
using platform::ui::styles::ModuleSandbox;
}  // namespace

StylePackages::StylePackages(std::string lobbyDomain) : lobbyDomain_(std::move(lobbyDomain)) {}

StylePackages::~StylePackages() {
    unload();
}

void StylePackages::load(std::function<void()> whenReady) {
    // Comes before the new callback is stored, because unload() empties whenReady_ too.
    unload();
    whenReady_ = std::move(whenReady);
    start(baseTheme_, BASE_THEME_FILE);
    start(brandLayer_, BRAND_LAYER_FILE);
}

void StylePackages::start(Loaded& loaded, std::string_view file) {
    const platform::system::ConfinedFolder folder(platform::system::Folders::applicationDirectory(),
                                                  "the application folder");
    // Read before the loader is made, so a refused file leaves this slot without one.
    std::string bytes = folder.readAll(file, MAX_BYTES);
    loaded.loader = std::make_unique<platform::system::CodeLoader>();
    // Connected before loadBytes(), so completion cannot be missed. The captured slot is a member
    // and the file name a view of a static constant, so both outlast the connection.
    connections_.add(
        loaded.loader->connect(platform::events::Event::COMPLETE,
                               [this, &loaded, file](platform::events::Event&) { completed(loaded, file); }));
    loaded.loader->loadBytes(std::move(bytes), platform::system::CodeDomain::createChild());
}

void StylePackages::completed(Loaded& loaded, std::string_view file) {
    auto content = loaded.loader->content(IStyleModuleFactory::INTERFACE_NAME, IStyleModuleFactory::VERSION);
    if (!content) {
        throw std::runtime_error(std::string(file) + " in the application folder is no style module");
    }
    loaded.package.factory = std::static_pointer_cast<IStyleModuleFactory>(content);
    loaded.package.sandbox =
        std::make_shared<ModuleSandbox>(std::string(ModuleSandbox::APPLICATION), lobbyDomain_);
    if (ready() && whenReady_) {
        // Emptied before the call, so the callback runs once and clearing whenReady_ meanwhile
        // does not destroy the function being run.
        auto ready = std::exchange(whenReady_, {});
        ready();
    }
}

bool StylePackages::ready() const noexcept {
    return baseTheme_.package.factory && brandLayer_.package.factory;
}

LobbyStyles::Package StylePackages::packageOf(const Loaded& loaded) {
    if (!loaded.package.factory) {
        throw std::logic_error("the style packages are not loaded");
    }
    return loaded.package;
}

LobbyStyles::Package StylePackages::baseTheme() const {
    return packageOf(baseTheme_);
}

LobbyStyles::Package StylePackages::brandLayer() const {
    return packageOf(brandLayer_);
}

void StylePackages::unload() {
    connections_.clear();
    whenReady_ = {};
    for (auto* loaded : {&brandLayer_, &baseTheme_}) {
        // The factory's code is the package's: it goes before the package does.
        loaded->package = {};
        if (loaded->loader) {
            loaded->loader->unloadAndStop();
            loaded->loader.reset();
        }
    }
}

}  // namespace sim::styles
