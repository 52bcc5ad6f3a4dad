/*
 * Passes the pile's amount through the event's constructor, its copy and its printed text.
 */
#include "games/events/ChipPileEvent.hpp"

namespace brx::corvid::games::events {

ChipPileEvent::ChipPileEvent(std::string_view type, bool bubbles, bool cancelable, std::int32_t value)
    : Event(type, bubbles, cancelable), chipPileValue(value) {}

std::unique_ptr<platform::events::Event> ChipPileEvent::clone() const {
    // The amount has to be handed on here, or the copy would report 0.
    return std::make_unique<ChipPileEvent>(type(), bubbles(), cancelable(), chipPileValue);
}

std::string ChipPileEvent::toString() const {
    return formatToString(CLASS_NAME, " chipPileValue=" + std::to_string(chipPileValue));
}

}  // namespace brx::corvid::games::events
