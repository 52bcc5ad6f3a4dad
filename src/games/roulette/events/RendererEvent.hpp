/*
 * Declares a request event without data: it doesn't say which renderer wants redrawing in a field
 * of its own. Its clone() returns a base pointer that still holds a RendererEvent.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::roulette::events {

// A renderer asks its canvas to redraw it.
class RendererEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "RendererEvent";
    static constexpr std::string_view INVALIDATE_RENDERER = "INVALIDATE_RENDERER";

    explicit RendererEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::roulette::events
