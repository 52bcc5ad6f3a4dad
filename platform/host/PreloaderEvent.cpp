/*
 * An event that adds one flag to its base; clone() copies through the concrete type, so a copy
 * held as the base keeps that flag.
 */
#include "platform/host/PreloaderEvent.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

PreloaderEvent::PreloaderEvent(std::string_view type, bool visible) : Event(type), visible(visible) {}

std::unique_ptr<events::Event> PreloaderEvent::clone() const {
    return std::make_unique<PreloaderEvent>(*this);
}

std::string PreloaderEvent::toString() const {
    return formatToString("PreloaderEvent", display::EventFieldText().flag("visible", visible).str());
}

}  // namespace platform::host
