#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.hpp"

namespace platform::host {

// Raised on the host's sounds object: the global mute changed (MUTE), or a volume change over time
// ended (VOLUMEOVERTIME, naming the sounds and their group).
class ApiSoundEvent : public events::Event {
public:
    static constexpr std::string_view MUTE = "MUTE";
    static constexpr std::string_view VOLUMEOVERTIME = "VOLUMEOVERTIME";

    explicit ApiSoundEvent(std::string_view type, std::string group = {},
                           std::vector<std::string> soundIds = {});

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    std::string group;
    std::vector<std::string> soundIds;
};

}  // namespace platform::host
