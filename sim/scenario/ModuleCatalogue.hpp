#pragma once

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

    // Every module of the system the runner can start.
    static ModuleCatalogue standard();

    // A name given twice is a std::invalid_argument.
    void add(std::string name, Factory factory);
    bool contains(std::string_view name) const;
    // An unknown name is a std::invalid_argument.
    std::shared_ptr<platform::host::IDeviceGame> make(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace sim::scenario
