/*
 * Supplies the event's copy and text form; clone() copies the full derived object, so a copy
 * handed on keeps its type.
 */
#include "games/utils/TextFormatEvent.hpp"

namespace brx::corvid::games::utils {

TextFormatEvent::TextFormatEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<platform::events::Event> TextFormatEvent::clone() const {
    return std::make_unique<TextFormatEvent>(*this);
}

std::string TextFormatEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::utils
