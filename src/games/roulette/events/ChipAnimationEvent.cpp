/*
 * Implements an event with no data of its own: a copy is rebuilt from the type and flags, and the
 * text form is made from CLASS_NAME.
 */
#include "games/roulette/events/ChipAnimationEvent.hpp"

namespace brx::corvid::games::roulette::events {

ChipAnimationEvent::ChipAnimationEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> ChipAnimationEvent::clone() const {
    return std::make_unique<ChipAnimationEvent>(type(), bubbles(), cancelable());
}

std::string ChipAnimationEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::roulette::events
