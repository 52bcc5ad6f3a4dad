#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/UserType.hpp"

namespace platform::host {

// The player's session. PlayerEvent PRACTICE_TO_REAL is raised here.
class ISession : public events::EventDispatcher {
public:
    virtual UserType userType() const = 0;
};

}  // namespace platform::host
