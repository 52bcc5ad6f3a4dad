#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/events/Event.hpp"

namespace platform::host {

// Raised on the host's preloader when it is shown or hidden. The type's spelling is the host's own.
class PreloaderEvent : public events::Event {
public:
    static constexpr std::string_view VISIBILE = "VISIBILE";

    PreloaderEvent(std::string_view type, bool visible);

    std::unique_ptr<events::Event> clone() const override;
    std::string toString() const override;

    bool visible;
};

}  // namespace platform::host
