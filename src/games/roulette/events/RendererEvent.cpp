/*
 * Implements an event that is fully described by its type and two flags, which is why clone()
 * needs nothing else to copy it.
 */
#include "games/roulette/events/RendererEvent.hpp"

namespace brx::corvid::games::roulette::events {

RendererEvent::RendererEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> RendererEvent::clone() const {
    return std::make_unique<RendererEvent>(type(), bubbles(), cancelable());
}

std::string RendererEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::roulette::events
