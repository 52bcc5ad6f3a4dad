/*
 * Passes the type and both flags to the base event, hands the same three values to a copy, and
 * prints under CLASS_NAME.
 */
#include "games/roulette/events/CanvasEvent.hpp"

namespace brx::corvid::games::roulette::events {

CanvasEvent::CanvasEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> CanvasEvent::clone() const {
    return std::make_unique<CanvasEvent>(type(), bubbles(), cancelable());
}

std::string CanvasEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::roulette::events
