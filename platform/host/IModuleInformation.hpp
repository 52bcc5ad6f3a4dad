#pragma once

#include "platform/xml/Node.hpp"

namespace platform::host {

// What the host knows of the started game.
class IModuleInformation {
public:
    virtual ~IModuleInformation() = default;
    // The `gameset` element describing the game (its files, ids and art).
    virtual xml::Node gameSet() const = 0;
    // Whether a practice player is offered play for real money.
    virtual bool showPlayForReal() const = 0;
};

}  // namespace platform::host
