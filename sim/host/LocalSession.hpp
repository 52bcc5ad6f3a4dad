#pragma once

#include "platform/host/ISession.hpp"
#include "platform/host/UserType.hpp"

namespace sim::host {

// The player's session: who plays. PlayerEvent PRACTICE_TO_REAL is raised here by the module itself.
class LocalSession : public platform::host::ISession {
public:
    explicit LocalSession(platform::host::UserType userType) : userType_(userType) {}

    platform::host::UserType userType() const override { return userType_; }

private:
    platform::host::UserType userType_;
};

}  // namespace sim::host
