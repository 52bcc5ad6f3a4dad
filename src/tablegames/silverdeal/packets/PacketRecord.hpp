#pragma once

#include <memory>

#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/packets/PacketDetails.hpp"

namespace brx::corvid::tablegames::silverdeal::packets {

// One parsed answer: the answer as received and the round model it was read into.
struct PacketRecord {
    platform::xml::Node xml;
    std::shared_ptr<PacketDetails> details;
};

}  // namespace brx::corvid::tablegames::silverdeal::packets
