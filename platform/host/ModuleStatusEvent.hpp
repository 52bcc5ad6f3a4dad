#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::host {

// The host's answer to a status flag the module set (the flag's new value in `value`), and its own
// notice that the player is leaving the game (EXIT).
class ModuleStatusEvent : public events::Event {
public:
    static constexpr std::string_view INITIALIZED_UPDATED = "INITIALIZED_UPDATED";
    static constexpr std::string_view CLEANEDUP_UPDATED = "CLEANEDUP_UPDATED";
    static constexpr std::string_view BUSY_UPDATED = "BUSY_UPDATED";
    static constexpr std::string_view EXIT = "EXIT";

    explicit ModuleStatusEvent(std::string_view type, bool value = false);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    bool value;
};

}  // namespace platform::host
