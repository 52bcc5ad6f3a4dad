#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/host/ICasinoSettings.hpp"
#include "platform/host/UserType.hpp"
#include "sim/host/FileSource.hpp"
#include "sim/host/LocalCurrencyDisplay.hpp"
#include "sim/host/MemoryFileSource.hpp"
#include "sim/host/MemoryStorage.hpp"
#include "sim/host/ScriptedTableServer.hpp"
#include "sim/host/Storage.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::host {

// The replaceable pieces of a LocalHost. The defaults make a host with nothing to serve, which a
// test fills in (or swaps) as it needs.
struct LocalHostSetup {
    std::shared_ptr<FileSource> files = std::make_shared<MemoryFileSource>();
    std::shared_ptr<TableServer> table = std::make_shared<ScriptedTableServer>();
    std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
    // The `gameset` element the module is told about.
    std::string gameSetXml = "<gameset/>";
    // The module's own art package, which the host holds for the module as the runtime's module
    // package would bring it: loaded into the host's classes before the start; empty for none.
    std::filesystem::path moduleArt;
    bool showPlayForReal = false;
    platform::host::UserType userType = platform::host::UserType::REAL;
    std::optional<platform::host::ICasinoSettings::Information> casinoInformation;
    LocalCurrencyDisplay::Settings currency;
    // XML texts of string tables, registered before the module starts.
    std::vector<std::string> stringTables;
    // Minor units.
    std::uint32_t balance = 0;
    // The stage the host shows the game on; a stage of its own when none is given (the launcher's
    // stand-in lobby gives its own, so that the game runs on the application's stage).
    std::shared_ptr<platform::display::Stage> stage;
    // The host stops a module that announced its exit, on a later turn, as a real host does; tests
    // of the exit road itself turn it off.
    bool stopOnModuleExit = true;
};

}  // namespace sim::host
