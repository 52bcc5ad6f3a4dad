#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::display {

// A key pressed or released while an object has the focus; the key codes are in Keyboard.
class KeyboardEvent : public events::Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    // Where on the keyboard a key that occurs more than once lies. The numbers are the ones scripts
    // see.
    enum class KeyLocation : std::uint8_t { standard = 0, left = 1, right = 2, numPad = 3, dPad = 4 };

    explicit KeyboardEvent(std::string_view type, bool bubbles = true, bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    std::uint32_t keyCode = 0;
    // The character the key types, 0 for keys that type none.
    std::uint32_t charCode = 0;
    KeyLocation keyLocation = KeyLocation::standard;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
};

}  // namespace platform::display
