/*
 * Carries a module's notice with two optional values, which start unset and are filled in after
 * construction.
 */
#include "platform/host/DeviceGameEvents.hpp"

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

DeviceGameEvents::DeviceGameEvents(std::string_view type) : Event(type) {}

std::unique_ptr<events::Event> DeviceGameEvents::clone() const {
    return std::make_unique<DeviceGameEvents>(*this);
}

std::string DeviceGameEvents::toString() const {
    display::EventFieldText fields;
    // Tests presence, not value: a balance of 0 is still written, while an unset one is left out.
    if (balance) {
        fields.number("balance", *balance);
    }
    if (visible) {
        fields.flag("visible", *visible);
    }
    return formatToString("DeviceGameEvents", fields.str());
}

}  // namespace platform::host
