/*
 * Declares an event that adds one chip number to the base event, so a listener reads the choice
 * from the event itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::tablegames::silverdeal::events {

// The chip selector has chosen a chip.
class ChipSelectorEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "ChipSelectorEvent";
    static constexpr std::string_view CHIP_CHANGED = "CHIP_CHANGED";

    // The chip has no default and must be given; flags left out are false.
    ChipSelectorEvent(std::string_view type, std::int32_t chip, bool bubbles = false,
                      bool cancelable = false);

    // Stays writable after construction; clone() copies the value it holds at that moment.
    std::int32_t currentChip = 0;

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::tablegames::silverdeal::events
