/*
 * Copies a gesture event for a repeated dispatch and prints it, spelling its phase as a word and
 * passing the gesture's own fields to Event::formatToString.
 */
#include "platform/display/TransformGestureEvent.hpp"

#include <array>
#include <cstddef>

#include "platform/display/EventFieldText.hpp"

namespace platform::display {

std::string_view TransformGestureEvent::phaseText(GesturePhase phase) noexcept {
    // Indexed by the enum's value, so the words must stay in GesturePhase order: end is 2 and
    // gives "end". A value outside 0 to 3 would read past the array.
    static constexpr std::array<std::string_view, 4> texts{"begin", "update", "end", "all"};
    return texts[static_cast<std::size_t>(phase)];
}

TransformGestureEvent::TransformGestureEvent(std::string_view type, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable) {}

std::unique_ptr<events::Event> TransformGestureEvent::clone() const {
    return std::make_unique<TransformGestureEvent>(*this);
}

std::string TransformGestureEvent::toString() const {
    EventFieldText fields;
    fields.text("phase", phaseText(phase));
    fields.number("localX", localX)
        .number("localY", localY)
        .number("stageX", stageX)
        .number("stageY", stageY);
    fields.number("scaleX", scaleX).number("scaleY", scaleY).number("rotation", rotation);
    fields.number("offsetX", offsetX).number("offsetY", offsetY);
    return formatToString("TransformGestureEvent", fields.str());
}

}  // namespace platform::display
