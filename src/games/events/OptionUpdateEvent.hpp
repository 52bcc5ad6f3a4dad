#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::events {

// Sent by a check box of the options page when the player has changed it.
class OptionUpdateEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "OptionUpdateEvent";
    static constexpr std::string_view UPDATED = "UPDATED";

    // Neither bubbles nor can be cancelled.
    explicit OptionUpdateEvent(std::string optionName, std::string_view type = UPDATED);

    const std::string& optionName() const noexcept { return optionName_; }

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::string optionName_;
};

}  // namespace brx::corvid::games::events
