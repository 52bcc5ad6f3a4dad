/*
 * Declares an event that takes its type string separately from its error code, so the type is not
 * checked against ERROR.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace pocketforge::c2dm {

class C2DMErrorEvent : public platform::events::Event {
public:
    // Serves both as the event type and as the status level that C2DM::onStatus() compares with.
    static constexpr std::string_view ERROR = "error";

    explicit C2DMErrorEvent(std::string_view type, std::string errorCode = {}, bool bubbles = false,
                            bool cancelable = false);

    // The status event's code.
    const std::string& errorCode() const noexcept { return errorCode_; }

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    // Private, so outside code has to copy through clone().
    C2DMErrorEvent(const C2DMErrorEvent& other) = default;

    std::string errorCode_;
};

}  // namespace pocketforge::c2dm
