/*
 * Pairs a status type with one flag, which clones keep.
 */
#include "platform/host/ModuleStatusEvent.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

ModuleStatusEvent::ModuleStatusEvent(std::string_view type, bool value) : Event(type), value(value) {}

std::unique_ptr<events::Event> ModuleStatusEvent::clone() const {
    return std::make_unique<ModuleStatusEvent>(*this);
}

std::string ModuleStatusEvent::toString() const {
    // The flag is written whatever the type, so an EXIT built with the default shows a false
    // value.
    return formatToString("ModuleStatusEvent", display::EventFieldText().flag("value", value).str());
}

}  // namespace platform::host
