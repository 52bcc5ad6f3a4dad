/*
 * Builds, copies and prints the event that carries an extension's two texts.
 */
#include "platform/native/StatusEvent.hpp"

#include <utility>

namespace platform::native {

StatusEvent::StatusEvent(std::string code, std::string level)
    : Event(STATUS), code_(std::move(code)), level_(std::move(level)) {}

std::unique_ptr<events::Event> StatusEvent::clone() const {
    // The copy constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<events::Event>(new StatusEvent(*this));
}

std::string StatusEvent::toString() const {
    return formatToString("StatusEvent", " code=\"" + code_ + "\" level=\"" + level_ + "\"");
}

}  // namespace platform::native
