#pragma once

#include <string_view>

#include "platform/host/IModuleInformation.hpp"
#include "platform/xml/Node.hpp"

namespace sim::host {

// The started game's description as the host was set up with it.
class LocalModuleInformation : public platform::host::IModuleInformation {
public:
    // The text's root must be a `gameset` element; anything else is a std::invalid_argument, and
    // malformed XML an XmlError.
    LocalModuleInformation(std::string_view gameSetXml, bool showPlayForReal);

    platform::xml::Node gameSet() const override { return gameSet_; }
    bool showPlayForReal() const override { return showPlayForReal_; }

private:
    platform::xml::Node gameSet_;
    bool showPlayForReal_;
};

}  // namespace sim::host
