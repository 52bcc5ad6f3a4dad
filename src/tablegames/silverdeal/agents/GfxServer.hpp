#pragma once

#include <string_view>

#include "games/framework/server/Publisher.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

// The presentation sequencer: owns the table's widgets and turns each step the round director
// announces into calls on them, synchronously, ending each card sequence with its completion report.
class GfxServer : public games::framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "ARTASSETSERVER";
    static constexpr std::string_view SERVICE_CARD_ANIMATION_COMPLETE = "SERVICE_CARD_ANIMATION_COMPLETE";
    static constexpr std::string_view SERVICE_BET_VALUE_CHANGED = "SERVICE_BET_VALUE_CHANGED";
    static constexpr std::string_view SERVICE_BET_CHANGED = "SERVICE_BET_CHANGED";
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
