#pragma once

#include <string_view>

namespace brx::corvid::games::logicblocks::publishers {

// The options page's publisher and service names, which the options data follows. The page's
// "UPDATE" carries a dataTypes::TransOptionsData.
class OptionDisplayServer {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DEVICE_OPTION_SERVER";
    static constexpr std::string_view SERVICE_OPTIONS_OPEN = "OPEN";
    static constexpr std::string_view SERVICE_OPTIONS_UPDATE = "UPDATE";
    static constexpr std::string_view SERVICE_OPTIONS_CLOSE = "CLOSE";

    OptionDisplayServer() = delete;
};

}  // namespace brx::corvid::games::logicblocks::publishers
