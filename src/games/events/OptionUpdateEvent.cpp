/*
 * Names the option that changed but does not carry its new value, which a listener has to get
 * elsewhere; clone keeps the name.
 */
#include "games/events/OptionUpdateEvent.hpp"

#include <utility>

namespace brx::corvid::games::events {

OptionUpdateEvent::OptionUpdateEvent(std::string optionName, std::string_view type)
    : Event(type, false, false), optionName_(std::move(optionName)) {}

std::unique_ptr<platform::events::Event> OptionUpdateEvent::clone() const {
    return std::make_unique<OptionUpdateEvent>(*this);
}

std::string OptionUpdateEvent::toString() const {
    return formatToString(CLASS_NAME);
}

}  // namespace brx::corvid::games::events
