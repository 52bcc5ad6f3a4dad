/*
 * An event without data of its own: the type string alone tells what happened, and clone keeps the
 * concrete class.
 */
#include "games/events/TextFieldChangedEvent.hpp"

namespace brx::corvid::games::events {

TextFieldChangedEvent::TextFieldChangedEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> TextFieldChangedEvent::clone() const {
    return std::make_unique<TextFieldChangedEvent>(*this);
}

std::string TextFieldChangedEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::events
