#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace brx::corvid::games::events {

// Sent by a text field about its own life, so that groups holding it can let go.
class TextFieldLifecycleEvent : public platform::events::Event {
public:
    static constexpr std::string_view CLASS_NAME = "TextFieldLifecycleEvent";
    static constexpr std::string_view DISPOSED = "TextFieldLifecycleEvent/type/disposed";

    explicit TextFieldLifecycleEvent(std::string_view type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace brx::corvid::games::events
