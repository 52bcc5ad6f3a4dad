/*
 * Builds, copies and prints the felt layer's zoom events, all from the state held by the base
 * Event.
 */
#include "games/roulette/multitouch/GestureSpriteEvent.hpp"

namespace brx::corvid::games::roulette::multitouch {

GestureSpriteEvent::GestureSpriteEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

// The copy takes type and both flags, which is everything the constructor accepts.
std::unique_ptr<platform::events::Event> GestureSpriteEvent::clone() const {
    return std::make_unique<GestureSpriteEvent>(type(), bubbles(), cancelable());
}

std::string GestureSpriteEvent::toString() const {
    return "[GestureSpriteEvent type=\"" + std::string(type()) + "\"]";
}

}  // namespace brx::corvid::games::roulette::multitouch
