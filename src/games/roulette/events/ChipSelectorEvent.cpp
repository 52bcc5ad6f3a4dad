/*
 * Implements an event that carries a selected size beside the base's type and flags, and shows it
 * in its text form.
 */
#include "games/roulette/events/ChipSelectorEvent.hpp"

namespace brx::corvid::games::roulette::events {

ChipSelectorEvent::ChipSelectorEvent(std::int32_t selectedSize, std::string_view type, bool bubbles,
                                     bool cancelable)
    : Event(type, bubbles, cancelable), selectedSize_(selectedSize) {}

std::unique_ptr<platform::events::Event> ChipSelectorEvent::clone() const {
    // The size is passed on too, since the base's three values alone would lose it.
    return std::make_unique<ChipSelectorEvent>(selectedSize_, type(), bubbles(), cancelable());
}

std::string ChipSelectorEvent::toString() const {
    return formatToString(CLASS_NAME, " selectedSize=" + std::to_string(selectedSize_));
}

}  // namespace brx::corvid::games::roulette::events
