/*
 * Reads the two optional settings texts; each fails with its own message until its own setter has
 * run, so one may be readable while the other still throws.
 */
#include "games/framework/GameInfoReference.hpp"

#include <stdexcept>

namespace brx::corvid::games::framework {

const std::string& GameInfoReference::gameTypeID() {
    if (!gameTypeID_) {
        throw std::runtime_error("Cannot get GameType before it has been set.");
    }
    return *gameTypeID_;
}

const std::string& GameInfoReference::packetVersion() {
    if (!packetVersion_) {
        throw std::runtime_error("Cannot get Packet Version before it has been set.");
    }
    return *packetVersion_;
}

}  // namespace brx::corvid::games::framework
