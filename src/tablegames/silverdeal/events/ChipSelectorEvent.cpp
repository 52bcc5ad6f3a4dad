/*
 * Builds, copies and prints the event that carries the chosen chip.
 */
#include "tablegames/silverdeal/events/ChipSelectorEvent.hpp"

namespace brx::corvid::tablegames::silverdeal::events {

// The chip comes before the flags, while ChipPileEvent takes its value last; int and bool convert
// silently, so swapped arguments can still compile.
ChipSelectorEvent::ChipSelectorEvent(std::string_view type, std::int32_t chip, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), currentChip(chip) {}

std::unique_ptr<platform::events::Event> ChipSelectorEvent::clone() const {
    return std::make_unique<ChipSelectorEvent>(type(), currentChip, bubbles(), cancelable());
}

std::string ChipSelectorEvent::toString() const {
    return formatToString(CLASS_NAME, " currentChip=" + std::to_string(currentChip));
}

}  // namespace brx::corvid::tablegames::silverdeal::events
