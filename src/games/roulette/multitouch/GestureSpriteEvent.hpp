/*
 * Names the zoom moments as type strings; the event carries no data of its own, so listeners tell
 * the moments apart by type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::roulette::multitouch {

// The felt layer's zoom moments, dispatched on the felt layer.
class GestureSpriteEvent : public platform::events::Event {
public:
    // Announced before the tween is created, so the content still has its old scale.
    static constexpr std::string_view ZOOM_IN_START = "ZOOM_IN_START";
    // Announced after the zoom-out and pan handlers are attached.
    static constexpr std::string_view ZOOM_IN_COMPLETE = "ZOOM_IN_COMPLETE";
    static constexpr std::string_view ZOOM_OUT_START = "ZOOM_OUT_START";
    static constexpr std::string_view ZOOM_OUT_COMPLETE = "ZOOM_OUT_COMPLETE";

    explicit GestureSpriteEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::roulette::multitouch
