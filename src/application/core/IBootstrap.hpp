#pragma once

#include <cstdint>
#include <string_view>

#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::application::core {

class StartupRecord;

// The bootstrap package's main object. The package's entry function hands it out when asked for
// INTERFACE_NAME at VERSION; that is what "taken as IBootstrap" means.
class IBootstrap : public platform::events::EventDispatcher {
public:
    static constexpr std::string_view INTERFACE_NAME = "IBootstrap";
    static constexpr std::uint32_t VERSION = 1;

    // Once per load, right after the package has loaded.
    virtual void startup(StartupRecord& record) = 0;
    // At a restart, before the package is unloaded.
    virtual void dispose() = 0;
};

}  // namespace brx::corvid::application::core
