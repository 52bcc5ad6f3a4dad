/*
 * Holds what event classes share: construction, copying for clone(), the bracketed text form and
 * the error for a failed as() cast.
 */
#include "platform/events/Event.hpp"

#include <stdexcept>

#include "platform/lang/Any.hpp"

namespace platform::events {

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}

// Target, phase and the stop and prevented flags keep their initial values, so a copy has a null
// target and can be dispatched itself.
Event::Event(const Event& other)
    : type_(other.type_), bubbles_(other.bubbles_), cancelable_(other.cancelable_) {}

std::unique_ptr<Event> Event::clone() const {
    return std::unique_ptr<Event>(new Event(*this));
}

std::string Event::toString() const {
    return formatToString("Event");
}

// ownFields is appended without a separator, so non-empty text must begin with its own space.
std::string Event::formatToString(std::string_view className, std::string_view ownFields) const {
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::string text;
    text.append("[").append(className).append(" type=\"").append(type_).append("\"");
    text.append(" bubbles=").append(flag(bubbles_)).append(" cancelable=").append(flag(cancelable_));
    text.append(" eventPhase=").append(std::to_string(static_cast<int>(phase_)));
    text.append(ownFields).append("]");
    return text;
}

void Event::throwNotA(const std::type_info& wanted) const {
    throw std::runtime_error("event \"" + type_ + "\" is a " + lang::typeName(typeid(*this)) + ", not a " +
                             lang::typeName(wanted));
}

}  // namespace platform::events
