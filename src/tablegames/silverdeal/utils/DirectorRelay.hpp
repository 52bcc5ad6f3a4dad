#pragma once

#include <string_view>

#include "platform/lang/Any.hpp"

namespace brx::corvid::tablegames::silverdeal::utils {

// The table's widgets are no publishers: they publish their sounds and notices as services of the
// round director's publisher, found by name in the broker.
class DirectorRelay {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_DIRECTORAGENT";
    static constexpr std::string_view SERVICE_SOUND_PLAY = "SERVICE_SOUND_PLAY";
    static constexpr std::string_view SERVICE_MAX_BET_REACHED = "SERVICE_MAX_BET_REACHED";

    DirectorRelay() = delete;

    // Publishes on the director's behalf; while no director is registered nobody could hear it, and
    // nothing is published.
    static void publish(std::string_view service, platform::lang::Any payload = {});
    // The sound id travels as a std::string.
    static void playSound(std::string_view soundId);
};

}  // namespace brx::corvid::tablegames::silverdeal::utils
