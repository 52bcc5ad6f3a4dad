/*
 * Parses the game set once, at construction, and checks the root's name there, so any finished
 * object has a gameset element to hand out.
 */
#include "sim/host/LocalModuleInformation.hpp"

#include <stdexcept>
#include <string>

#include "platform/xml/Document.hpp"

namespace sim::host {

LocalModuleInformation::LocalModuleInformation(std::string_view gameSetXml, bool showPlayForReal)
    : gameSet_(platform::xml::Document::parse(gameSetXml).root()), showPlayForReal_(showPlayForReal) {
    if (gameSet_.name() != "gameset") {
        throw std::invalid_argument("the game set must be a gameset element, not " +
                                    std::string(gameSet_.name()));
    }
}

}  // namespace sim::host
