#pragma once

#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::utils {
class Region;
}

namespace brx::corvid::games::interfaces {

// Turns a text holding an amount in minor units into display text. May announce
// TextFormatEvent::REFORMAT when its texts should be formatted again.
class ITextFormatter : public platform::events::EventDispatcher {
public:
    // The kind of formatter.
    virtual std::string name() const = 0;
    // The region, when given, may lock or switch the display mode.
    virtual std::string format(std::string_view text, const utils::Region* region = nullptr) const = 0;
};

}  // namespace brx::corvid::games::interfaces
