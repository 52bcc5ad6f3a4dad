#pragma once

#include <string_view>

#include "games/framework/server/TransportLayer.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::util {

// The one element of a configuration section as the configuration publisher hands it on (a list of
// the elements of that name): an empty node when there is none, std::invalid_argument naming the
// section when it is given more than once.
class ConfigSection {
public:
    ConfigSection() = delete;

    static platform::xml::Node only(const framework::server::TransportLayer& record, std::string_view name);
};

}  // namespace brx::corvid::games::roulette::util
