/*
 * Declares an event that adds no data to its base, so listeners go by its type string. Overriding
 * clone() lets code holding a plain Event copy it as a CanvasEvent.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::roulette::events {

// A canvas has redrawn a column.
class CanvasEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "CanvasEvent";
    static constexpr std::string_view RENDER_COMPLETE = "RENDER_COMPLETE";

    explicit CanvasEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::roulette::events
