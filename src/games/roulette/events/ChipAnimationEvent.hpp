/*
 * Declares the event that reports a finished chip animation. Both flags default to false, so it
 * neither bubbles nor can be cancelled unless its creator says so, and it adds no fields.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::roulette::events {

// A chip animation has ended; its target is the animation.
class ChipAnimationEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "ChipAnimationEvent";
    static constexpr std::string_view COMPLETE = "complete";

    explicit ChipAnimationEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::roulette::events
