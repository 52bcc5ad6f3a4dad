#pragma once

#include <string_view>

namespace brx::corvid::tablegames::silverdeal::utility {

// The presentation sequencer's conversation. The sequencer is GfxServer, registered as
// "ARTASSETSERVER" (the name other components look it up by); its services are heard by the round
// director.
struct SequencerServices {
    static constexpr std::string_view PUBLISHER_NAME = "ARTASSETSERVER";
    // Payload: the record that started the sequence.
    static constexpr std::string_view SERVICE_CARD_ANIMATION_COMPLETE = "SERVICE_CARD_ANIMATION_COMPLETE";
    // Payload: DirectorServices::BetValueRecord.
    static constexpr std::string_view SERVICE_BET_VALUE_CHANGED = "SERVICE_BET_VALUE_CHANGED";
    static constexpr std::string_view SERVICE_BET_CHANGED = "SERVICE_BET_CHANGED";
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
