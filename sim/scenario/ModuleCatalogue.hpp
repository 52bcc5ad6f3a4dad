#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/IDeviceGame.hpp"

namespace sim::scenario {

// The modules a scenario may name, each with the way to make a fresh one.
class ModuleCatalogue {
public:
    using Factory = std::function<std::shared_ptr<platform::host::IDeviceGame>()>;
    // One line on what the running module shows, for the trace after each step; empty for nothing.
    using StateProbe = std::function<std::string()>;

    struct Module {
        Factory factory;
        // The folder its own files lie in, which a scenario may serve instead of one of its own.
        std::filesystem::path gameFolder;
        StateProbe state;
        // Its own art package, which the host holds for it; empty for none.
        std::filesystem::path moduleArt;
    };

    // Every module of the system the runner can start.
    static ModuleCatalogue standard();

    // A name given twice is a std::invalid_argument.
    void add(std::string name, Factory factory);
    void add(std::string name, Module module);
    bool contains(std::string_view name) const;
    // An unknown name is a std::invalid_argument.
    std::shared_ptr<platform::host::IDeviceGame> make(std::string_view name) const;
    // Empty when the module has no folder of its own; an unknown name is a std::invalid_argument.
    const std::filesystem::path& gameFolder(std::string_view name) const;
    // A probe that says nothing when the module has none.
    StateProbe state(std::string_view name) const;
    // Empty when the module brings no art package of its own; an unknown name is a
    // std::invalid_argument.
    const std::filesystem::path& moduleArt(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> names() const;

private:
    const Module& find(std::string_view name) const;

    std::map<std::string, Module, std::less<>> modules_;
};

}  // namespace sim::scenario
