/*
 * Declares one event class for both outcomes, with the type string telling registration from
 * unregistration.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace pocketforge::c2dm {

class C2DMRegistrationEvent : public platform::events::Event {
public:
    // Both names double as the status levels that C2DM::onStatus() accepts; it passes the matching
    // level on as the event type, so changing one changes both uses.
    static constexpr std::string_view REGISTERED = "registered";
    static constexpr std::string_view UNREGISTERED = "unregistered";

    explicit C2DMRegistrationEvent(std::string_view type,
                                   std::optional<std::string> registrationId = std::nullopt,
                                   bool bubbles = false, bool cancelable = false);

    // The status event's code; none when none was given.
    const std::optional<std::string>& registrationId() const noexcept { return registrationId_; }

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    // Private, so outside code has to copy through clone().
    C2DMRegistrationEvent(const C2DMRegistrationEvent& other) = default;

    std::optional<std::string> registrationId_;
};

}  // namespace pocketforge::c2dm
