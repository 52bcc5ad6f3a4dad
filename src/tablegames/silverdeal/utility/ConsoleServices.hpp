#pragma once

#include <string>
#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// The console's conversation: its publisher name "PUBLISHER_ON_CONSOLEAGENT", its click services and
// their payload, in one place for the console (ConsoleAgent) and the round director and sound agent
// that hear it.
struct ConsoleServices {
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_CONSOLEAGENT";

    static constexpr std::string_view SERVICE_ON_DEAL_CLICKED = "SERVICE_ON_DEAL_CLICKED";
    static constexpr std::string_view SERVICE_ON_HIT_CLICKED = "SERVICE_ON_HIT_CLICKED";
    static constexpr std::string_view SERVICE_ON_STAND_CLICKED = "SERVICE_ON_STAND_CLICKED";
    static constexpr std::string_view SERVICE_ON_DOUBLE_CLICKED = "SERVICE_ON_DOUBLE_CLICKED";
    static constexpr std::string_view SERVICE_ON_SPLIT_CLICKED = "SERVICE_ON_SPLIT_CLICKED";
    static constexpr std::string_view SERVICE_ON_INSURANCE_CLICKED = "SERVICE_ON_INSURANCE_CLICKED";
    static constexpr std::string_view SERVICE_ON_INSURANCE_NO_CLICKED = "SERVICE_ON_INSURANCE_NO_CLICKED";
    static constexpr std::string_view SERVICE_ON_CLEAR_CLICKED = "SERVICE_ON_CLEAR_CLICKED";
    static constexpr std::string_view SERVICE_ON_REBET_CLICKED = "SERVICE_ON_REBET_CLICKED";
    static constexpr std::string_view SERVICE_SHOW_CHIPS = "SERVICE_SHOW_CHIPS";
    static constexpr std::string_view SERVICE_SOUND_PLAY = "SERVICE_SOUND_PLAY";

    // Payload of every click service.
    struct ClickRecord {
        std::string id;
    };
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
