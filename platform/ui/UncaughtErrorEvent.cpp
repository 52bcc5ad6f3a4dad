#include "platform/ui/UncaughtErrorEvent.hpp"

namespace platform::ui {

std::string ErrorEvent::toString() const {
    return formatToString("ErrorEvent", " text=\"" + text_ + "\" errorID=" + std::to_string(errorID_));
}

std::unique_ptr<events::Event> UncaughtErrorEvent::clone() const {
    if (errorEvent_) {
        return std::make_unique<UncaughtErrorEvent>(errorEvent_);
    }
    return std::make_unique<UncaughtErrorEvent>(error_);
}

}  // namespace platform::ui
