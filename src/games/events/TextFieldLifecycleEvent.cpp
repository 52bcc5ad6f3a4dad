/*
 * A copyable event whose type string says what happened; clone() copies it through the concrete
 * class, so a copy held as a base Event keeps its class.
 */
#include "games/events/TextFieldLifecycleEvent.hpp"

namespace brx::corvid::games::events {

TextFieldLifecycleEvent::TextFieldLifecycleEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> TextFieldLifecycleEvent::clone() const {
    return std::make_unique<TextFieldLifecycleEvent>(*this);
}

std::string TextFieldLifecycleEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::events
