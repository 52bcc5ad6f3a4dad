#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::host {

// What a module tells the host, raised on the module object (IDeviceGame::events()). Two of them carry
// data: the balance of BALANCE_UPDATE and the visibility of PRELOADER_SHOW.
class DeviceGameEvents : public events::Event {
public:
    static constexpr std::string_view DEVICEGAME_MODULE_INITIALIZED = "DEVICEGAME_MODULE_INITIALIZED";
    static constexpr std::string_view DEVICEGAME_MODULE_BALANCE_UPDATE = "DEVICEGAME_MODULE_BALANCE_UPDATE";
    static constexpr std::string_view DEVICEGAME_MODULE_EXIT = "DEVICEGAME_MODULE_EXIT";
    static constexpr std::string_view DEVICEGAME_MODULE_BANK = "DEVICEGAME_MODULE_BANK";
    static constexpr std::string_view DEVICEGAME_MODULE_INSUFFICIENT_CREDITS =
        "DEVICEGAME_MODULE_INSUFFICIENT_CREDITS";
    static constexpr std::string_view DEVICEGAME_MODULE_PRACTICE_TO_REAL =
        "DEVICEGAME_MODULE_PRACTICE_TO_REAL";
    static constexpr std::string_view DEVICEGAME_MODULE_PRELOADER_SHOW = "DEVICEGAME_MODULE_PRELOADER_SHOW";
    static constexpr std::string_view DEVICEGAME_MODULE_CLEANEDUP = "DEVICEGAME_MODULE_CLEANEDUP";

    explicit DeviceGameEvents(std::string_view type);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    std::optional<std::uint32_t> balance;
    std::optional<bool> visible;
};

}  // namespace platform::host
