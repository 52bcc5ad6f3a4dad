#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::events {

// A pile's new amount: when its queue of chips in flight has drained, or after a bet tap (blackjack).
class ChipPileEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "ChipPileEvent";
    static constexpr std::string_view QUEUE_RENDER_COMPLETE = "QUEUE_RENDER_COMPLETE";

    explicit ChipPileEvent(std::string_view type, bool bubbles = false, bool cancelable = false,
                           std::int32_t value = 0);

    std::int32_t chipPileValue = 0;

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::events
