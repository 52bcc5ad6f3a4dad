/*
 * Carries an error code beside the base event's type and flags, and includes it in copies and in
 * the printed text.
 */
#include "c2dm/C2DMErrorEvent.hpp"

#include <utility>

namespace pocketforge::c2dm {

C2DMErrorEvent::C2DMErrorEvent(std::string_view type, std::string errorCode, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), errorCode_(std::move(errorCode)) {}

std::unique_ptr<platform::events::Event> C2DMErrorEvent::clone() const {
    // Plain new, because std::make_unique could not reach the private copy constructor.
    return std::unique_ptr<platform::events::Event>(new C2DMErrorEvent(*this));
}

std::string C2DMErrorEvent::toString() const {
    return formatToString("C2DMErrorEvent", " errorCode=\"" + errorCode_ + "\"");
}

}  // namespace pocketforge::c2dm
