/*
 * Holds an optional registration id beside the base event's data, and keeps a missing id apart
 * from an empty one.
 */
#include "c2dm/C2DMRegistrationEvent.hpp"

#include <utility>

namespace pocketforge::c2dm {

C2DMRegistrationEvent::C2DMRegistrationEvent(std::string_view type, std::optional<std::string> registrationId,
                                             bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), registrationId_(std::move(registrationId)) {}

std::unique_ptr<platform::events::Event> C2DMRegistrationEvent::clone() const {
    // The copy constructor is private, so std::make_unique would not compile here.
    return std::unique_ptr<platform::events::Event>(new C2DMRegistrationEvent(*this));
}

std::string C2DMRegistrationEvent::toString() const {
    // A missing id prints as null without quotes, while an empty one prints as a pair of quotes.
    return formatToString(
        "C2DMRegistrationEvent",
        " registrationId=" + (registrationId_ ? "\"" + *registrationId_ + "\"" : std::string("null")));
}

}  // namespace pocketforge::c2dm
