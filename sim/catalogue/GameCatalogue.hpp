#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/IDeviceGame.hpp"

namespace sim::catalogue {

// One game module of the system as the stand-ins start it.
struct GameEntry {
    using Factory = std::function<std::shared_ptr<platform::host::IDeviceGame>()>;
    // One line on what the running module shows, for a trace; empty for nothing.
    using StateProbe = std::function<std::string()>;

    std::string name;
    // A fresh module, with the compiled classes of the bundle's art packages registered again.
    Factory module;
    // The folder its own files lie in; empty when it has none (its files come from a scenario).
    std::filesystem::path gameFolder;
    // The game-set record a host hands the module.
    std::string gameSetXml;
    StateProbe state;
    // Minor units: the balance a new player starts with.
    std::uint32_t newPlayerBalance = 0;
};

// Every game module the player, the scenario runner, the benchmarks and the test fixtures start,
// each written down once.
class GameCatalogue {
public:
    static const GameCatalogue& standard();

    // A name given twice, or an entry without a module, is a std::invalid_argument.
    void add(GameEntry entry);
    bool contains(std::string_view name) const;
    // An unknown name is a std::invalid_argument.
    const GameEntry& find(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, GameEntry, std::less<>> entries_;
};

}  // namespace sim::catalogue
